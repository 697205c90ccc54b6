#include "model/wheel_cover.h"

#include <algorithm>
#include <cstddef>

namespace qm73 {
namespace {

// Bit-sliced match counters over all lines at once: reach[j] holds the lines that share at
// least j positions with the partial set (reach[0] is every line).
class CoverageSearch {
 public:
  CoverageSearch(int poolSize, Guarantee guarantee, std::span<const WheelLine> lines)
      : poolSize_(poolSize),
        guarantee_(guarantee),
        words_((lines.size() + 63) / 64),
        linesAt_(static_cast<std::size_t>(poolSize) * words_, 0),
        reach_(static_cast<std::size_t>(guarantee.hit1 + 1) * levels() * words_, 0) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
      for (int position : lines[line]) {
        if (position < 1 || position > poolSize) continue;
        linesAt_[static_cast<std::size_t>(position - 1) * words_ + line / 64] |= 1ULL << (line % 64);
      }
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
      reachAt(0, 0)[line / 64] |= 1ULL << (line % 64);
    }
  }

  CoverageReport run() {
    if (reachesHit2(0)) return report_;  // matched before any number is drawn
    chosen_.clear();
    extend(0, 0);
    return report_;
  }

 private:
  std::size_t levels() const { return static_cast<std::size_t>(guarantee_.hit2 + 1); }

  // From data(): with no lines there are no words, and an empty vector has no element to
  // take the address of.
  std::uint64_t* reachAt(int depth, int level) {
    return reach_.data() + (static_cast<std::size_t>(depth) * levels() + static_cast<std::size_t>(level)) * words_;
  }

  bool reachesHit2(int depth) {
    const std::uint64_t* top = reachAt(depth, guarantee_.hit2);
    return std::any_of(top, top + words_, [](std::uint64_t word) { return word != 0; });
  }

  // Adds position `first` or a later one to the partial set held at `depth`.
  void extend(int depth, int first) {
    if (depth == guarantee_.hit1) {
      recordUncovered();
      return;
    }
    const int lastFirst = poolSize_ - (guarantee_.hit1 - depth);
    for (int position = first; position <= lastFirst; ++position) {
      add(depth, position);
      if (reachesHit2(depth + 1)) continue;
      chosen_.push_back(position + 1);
      extend(depth + 1, position + 1);
      chosen_.pop_back();
    }
  }

  void add(int depth, int position) {
    const std::uint64_t* containing = linesAt_.data() + static_cast<std::size_t>(position) * words_;
    std::copy_n(reachAt(depth, 0), words_, reachAt(depth + 1, 0));
    for (int level = 1; level <= guarantee_.hit2; ++level) {
      const std::uint64_t* below = reachAt(depth, level - 1);
      const std::uint64_t* same = reachAt(depth, level);
      std::uint64_t* next = reachAt(depth + 1, level);
      for (std::size_t word = 0; word < words_; ++word) {
        next[word] = same[word] | (below[word] & containing[word]);
      }
    }
  }

  void recordUncovered() {
    if (report_.uncoveredCount++ == 0) report_.firstUncovered = chosen_;
  }

  int poolSize_;
  Guarantee guarantee_;
  std::size_t words_;
  std::vector<std::uint64_t> linesAt_;  // per position, the lines holding it
  std::vector<std::uint64_t> reach_;    // per depth and level, a set of lines
  std::vector<int> chosen_;
  CoverageReport report_;
};

}  // namespace

CoverageReport checkCoverage(int poolSize, Guarantee guarantee, std::span<const WheelLine> lines) {
  return CoverageSearch(poolSize, guarantee, lines).run();
}

}  // namespace qm73
