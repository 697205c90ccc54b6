// Annealing at a constant temperature on the number of unmatched sets: each step picks a
// set no line matches yet, a line one position short of it, and one of the swaps that
// would make the line match it. Plain descent gets stuck where every such swap uncovers
// as many sets as it covers; a fixed temperature keeps the design moving across those
// plateaus for as long as the budget lasts, where a cooling schedule freezes it. Weighted
// annealing moves the same way on the total weight of the unmatched sets (set_weights.h).

#include <cmath>
#include <cstdint>
#include <random>

#include "line_moves.h"
#include "set_weights.h"

namespace qm73::wheelgen {
namespace {

// A line sharing hit2 - 1 positions with `target`, chosen uniformly; nothing when none does.
std::optional<std::size_t> lineOneShortOf(const WorkingDesign& design, Mask target, std::mt19937_64& random) {
  std::optional<std::size_t> chosen;
  std::size_t seen = 0;
  const int shared = design.shape().guarantee.hit2 - 1;
  for (std::size_t i = 0; i < design.size(); ++i) {
    if (std::popcount(design.line(i) & target) != shared) continue;
    if (random() % ++seen == 0) chosen = i;
  }
  return chosen;
}

int pick(const Points& points, std::mt19937_64& random) { return points.at[random() % points.size]; }

// The weights of weighted annealing on their schedule; none for plain annealing, where
// every set weighs one.
class Weights {
 public:
  Weights(const SearchSettings& settings, const MatchCounts& counts)
      : settings_(settings),
        counts_(counts),
        weights_(settings.method == LineSearch::weighted ? counts.setCount() : 0) {}

  long swapDelta(Mask line, int out, int in) const {
    return weighted() ? counts_.swapDelta(line, out, in, weights_.byRank()) : counts_.swapDelta(line, out, in);
  }

  void after(std::uint64_t step) {
    if (!weighted()) return;
    if ((step + 1) % settings_.weightEvery == 0) weights_.raiseUnmatched(counts_, settings_.mostUnmatched);
    if ((step + 1) % settings_.weightReset == 0) weights_.reset();
  }

 private:
  bool weighted() const { return settings_.method == LineSearch::weighted; }

  const SearchSettings& settings_;
  const MatchCounts& counts_;
  SetWeights weights_;
};

}  // namespace

std::optional<std::uint64_t> runAnnealing(WorkingDesign& design, const SearchSettings& settings) {
  std::mt19937_64 random(settings.randomSeed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const MatchCounts& counts = design.counts();
  Weights weights(settings, counts);
  for (std::uint64_t step = 0; step < settings.steps; weights.after(step++)) {
    if (counts.uncoveredCount() == 0) return step;
    if (abandonedAt(settings, step)) return std::nullopt;
    const Mask target = counts.uncoveredAt(random() % counts.uncoveredCount());
    const auto chosen = lineOneShortOf(design, target, random);
    const std::size_t index = chosen ? *chosen : random() % design.size();
    const Mask line = design.line(index);
    const int out = pick(pointsOf(line & ~target), random);
    const int in = pick(pointsOf(target & ~line), random);
    if (design.holds((line & ~bitOf(out)) | bitOf(in))) continue;
    const long delta = weights.swapDelta(line, out, in);
    if (delta <= 0 || unit(random) < std::exp(-static_cast<double>(delta) / settings.temperature)) {
      design.swap(index, out, in);
    }
  }
  if (counts.uncoveredCount() == 0) return settings.steps;
  return std::nullopt;
}

}  // namespace qm73::wheelgen
