#pragma once
// Line-level search for a covering wheel with an exact number of lines. Seeded from a
// design that covers with more lines, it first drops the lines that matter least, then
// moves one position of one line at a time towards a set of drawn numbers that no line
// matches yet, until no such set is left or the step budget runs out. Two ways to choose
// the move: tabu search (the best swap among a few sampled lines, never undoing a recent
// one) and annealing at a constant temperature (a random swap, kept when it leaves no
// more unmatched sets than before, or else with a probability falling with how many more
// it leaves). Deterministic for a given seed.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "match_counts.h"

namespace qm73::wheelgen {

enum class LineSearch { tabu, annealing };

struct SearchSettings {
  LineSearch method = LineSearch::tabu;
  std::uint64_t steps = 0;          // moves tried at each size
  std::uint64_t randomSeed = 1;     // same settings and seed, same result
  std::uint64_t sampledLines = 12;  // tabu: lines whose moves are weighed at each step
  std::uint64_t tabuTenure = 8;     // tabu: a position moved out stays out 1 to 2 times this long
  double temperature = 0.43;        // annealing: in unmatched sets; a swap leaving d more is kept
                                    // with probability exp(-d / temperature), so one leaving
                                    // one more about one time in ten
};

struct SearchOutcome {
  std::vector<WheelLine> lines;  // covering, ascending lines
  std::uint64_t stepsUsed = 0;
};

// A covering design of exactly `lineCount` lines found from `seed`, or nothing. A seed
// with fewer lines is first padded with the first lines it lacks.
std::optional<SearchOutcome> searchExactSize(const WheelShape& shape, std::span<const WheelLine> seed,
                                             std::size_t lineCount, const SearchSettings& settings);

}  // namespace qm73::wheelgen
