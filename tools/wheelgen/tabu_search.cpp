// Tabu search: each step takes the swap that leaves the fewest sets unmatched among a few
// lines one position short of a set no line matches yet; a position moved out of a line
// may not come back for a while.

#include <algorithm>
#include <cstdint>
#include <random>

#include "line_moves.h"

namespace qm73::wheelgen {
namespace {

struct Move {
  std::size_t line = 0;
  int out = 0;
  int in = 0;
  long delta = 0;
};

class TabuSearch {
 public:
  TabuSearch(WorkingDesign& design, const SearchSettings& settings)
      : design_(design),
        settings_(settings),
        poolSize_(static_cast<std::size_t>(design.shape().poolSize)),
        tabuUntil_(design.size() * poolSize_, 0),
        random_(settings.randomSeed) {}

  std::optional<std::uint64_t> run() {
    const MatchCounts& counts = design_.counts();
    for (std::uint64_t step = 0; step < settings_.steps; ++step) {
      if (counts.uncoveredCount() == 0) return step;
      if (abandonedAt(settings_, step)) return std::nullopt;
      const Mask target = counts.uncoveredAt(random_() % counts.uncoveredCount());
      const auto move = bestMoveTowards(target, step);
      apply(move ? *move : randomMoveTowards(target), step);
    }
    if (counts.uncoveredCount() == 0) return settings_.steps;
    return std::nullopt;
  }

 private:
  // Skips swaps that undo a recent one or repeat a line; ties are broken at random.
  std::optional<Move> bestMoveTowards(Mask target, std::uint64_t step) {
    std::optional<Move> best;
    std::size_t ties = 0;
    std::size_t sampled = 0;
    const std::size_t start = random_() % design_.size();
    for (std::size_t offset = 0; offset < design_.size() && sampled < settings_.sampledLines; ++offset) {
      const std::size_t i = (start + offset) % design_.size();
      const Mask line = design_.line(i);
      if (std::popcount(line & target) != design_.shape().guarantee.hit2 - 1) continue;
      ++sampled;
      const Points outs = pointsOf(line & ~target);
      const Points ins = pointsOf(target & ~line);
      for (std::size_t o = 0; o < outs.size; ++o) {
        for (std::size_t n = 0; n < ins.size; ++n) {
          const int out = outs.at[o];
          const int in = ins.at[n];
          if (tabuUntil_[i * poolSize_ + static_cast<std::size_t>(in)] > step) continue;
          if (design_.holds((line & ~bitOf(out)) | bitOf(in))) continue;
          const long delta = design_.counts().swapDelta(line, out, in);
          if (best && delta > best->delta) continue;
          if (best && delta == best->delta && random_() % ++ties != 0) continue;
          if (!best || delta < best->delta) ties = 1;
          best = Move{i, out, in, delta};
        }
      }
    }
    return best;
  }

  // When no line is one position short of `target`, any line takes one of its positions.
  Move randomMoveTowards(Mask target) {
    const std::size_t i = random_() % design_.size();
    const Points outs = pointsOf(design_.line(i) & ~target);
    const Points ins = pointsOf(target & ~design_.line(i));
    return Move{i, outs.at[random_() % outs.size], ins.at[random_() % ins.size], 0};
  }

  void apply(const Move& move, std::uint64_t step) {
    if (!design_.swap(move.line, move.out, move.in)) return;
    tabuUntil_[move.line * poolSize_ + static_cast<std::size_t>(move.out)] =
        step + settings_.tabuTenure + random_() % std::max<std::uint64_t>(settings_.tabuTenure, 1);
  }

  WorkingDesign& design_;
  SearchSettings settings_;
  std::size_t poolSize_;
  std::vector<std::uint64_t> tabuUntil_;
  std::mt19937_64 random_;
};

}  // namespace

std::optional<std::uint64_t> runTabuSearch(WorkingDesign& design, const SearchSettings& settings) {
  return TabuSearch(design, settings).run();
}

}  // namespace qm73::wheelgen
