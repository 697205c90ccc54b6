#include "qr/penalty.h"

#include <array>
#include <cstdlib>

namespace qm73 {
namespace {

// Counting set bits is most of the work of scoring a mask. Where the processor has an
// instruction for it the scorer is built a second time to use it, chosen when the program
// loads; the helpers below are inlined into both builds. The choice at load time needs
// the ELF loader's indirect functions, which Windows executables do not have; nor can a
// ThreadSanitizer build use them, as the chooser would run, instrumented, before the
// sanitizer's runtime has started.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__) && !defined(__SANITIZE_THREAD__)
#define QM73_SCORER [[gnu::target_clones("popcnt", "default")]]
#define QM73_SCORER_PART [[gnu::always_inline]] inline
#else
#define QM73_SCORER
#define QM73_SCORER_PART inline
#endif

// Every rule is evaluated for all positions of a line at once: bit i of each set below
// says whether the rule's pattern starts at module i.

// Bits 0..count-1 set.
ModuleLine firstBits(int count) {
  ModuleLine line;
  for (int i = 0; i < count; ++i) line.set(static_cast<std::size_t>(i));
  return line;
}

struct LineMasks {
  ModuleLine inside;        // the modules of the line
  ModuleLine hasNeighbour;  // the modules followed by another one
};

// Bit i: module i has the colour of module i + 1.
QM73_SCORER_PART ModuleLine sameAsNext(const ModuleLine& line, const LineMasks& masks) {
  return ~(line ^ line.towardsStart(1)) & masks.hasNeighbour;
}

// 3 + (run - 5) for each run of 5 or more: one point per window of five equal modules
// plus two per run, whose first window is the one not preceded by another.
QM73_SCORER_PART long long runScore(const ModuleLine& equalNext) {
  const auto fiveEqual = equalNext & equalNext.towardsStart(1) & equalNext.towardsStart(2) & equalNext.towardsStart(3);
  const auto firstOfRun = fiveEqual & ~fiveEqual.towardsEndByOne();
  return fiveEqual.count() + 2 * firstOfRun.count();
}

// 40 for each dark-light-dark-dark-dark-light-dark-light-light-light-light, either way.
QM73_SCORER_PART long long finderLikeScore(const ModuleLine& dark, const LineMasks& masks) {
  const auto light = ~dark & masks.inside;
  std::array<ModuleLine, 11> d, l;
  for (unsigned k = 0; k < 11; ++k) {
    d[k] = dark.towardsStart(k);
    l[k] = light.towardsStart(k);
  }
  // Positions past the end of the line read as neither dark nor light, so a pattern can
  // only start where it fits.
  const auto forwards = d[0] & l[1] & d[2] & d[3] & d[4] & l[5] & d[6] & l[7] & l[8] & l[9] & l[10];
  const auto backwards = l[0] & l[1] & l[2] & l[3] & d[4] & l[5] & d[6] & d[7] & d[8] & l[9] & d[10];
  return 40 * (forwards.count() + backwards.count());
}

QM73_SCORER_PART long long balanceScore(long long dark, long long total) {
  // ceil(p / 5) with p = 100 * dark / total, kept in integers
  const long long fifths = (20 * dark + total - 1) / total;
  return 10 * std::llabs(fifths - 10);
}

}  // namespace

QM73_SCORER long long penaltyScore(const PackedModules& symbol) {
  const LineMasks masks{firstBits(symbol.size), firstBits(symbol.size - 1)};
  long long score = 0;
  long long dark = 0;
  long long blocks = 0;
  for (std::size_t i = 0; i < symbol.rows.size(); ++i) {
    const auto& row = symbol.rows[i];
    const auto rowEqualNext = sameAsNext(row, masks);
    score += runScore(rowEqualNext) + finderLikeScore(row, masks);
    score += runScore(sameAsNext(symbol.columns[i], masks)) + finderLikeScore(symbol.columns[i], masks);
    dark += row.count();
    if (i > 0) {
      // A block at column c: rows i-1 and i agree at c and c+1, and row i at c and c+1.
      const auto sameAsAbove = ~(row ^ symbol.rows[i - 1]) & masks.inside;
      blocks += (sameAsAbove & sameAsAbove.towardsStart(1) & rowEqualNext).count();
    }
  }
  const long long total = static_cast<long long>(symbol.size) * symbol.size;
  return score + 3 * blocks + balanceScore(dark, total);
}

long long penaltyScore(const ModuleMatrix& symbol) { return penaltyScore(packModules(symbol)); }

}  // namespace qm73
