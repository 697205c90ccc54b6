#pragma once
// Line-level search for a covering wheel with an exact number of lines. Seeded from a
// design that covers with more lines, it first drops the lines that matter least, then
// moves one position of one line at a time towards a set of drawn numbers that no line
// matches yet, until no such set is left or the step budget runs out. Three ways to choose
// the move: tabu search (the best swap among a few sampled lines, never undoing a recent
// one), annealing at a constant temperature (a random swap, kept when it leaves no more
// unmatched sets than before, or else with a probability falling with how many more it
// leaves), and weighted annealing (the same on the total weight of the unmatched sets,
// see set_weights.h). Deterministic for a given seed.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "match_counts.h"

namespace qm73::wheelgen {

enum class LineSearch { tabu, annealing, weighted };

struct SearchSettings {
  LineSearch method = LineSearch::tabu;
  std::uint64_t steps = 0;              // moves tried at each size
  std::uint64_t randomSeed = 1;         // same settings and seed, same result
  std::uint64_t sampledLines = 12;      // tabu: lines whose moves are weighed at each step
  std::uint64_t tabuTenure = 8;         // tabu: a position moved out stays out 1 to 2 times this long
  double temperature = 0.43;            // annealing: in unmatched sets; a swap leaving d more is kept
                                        // with probability exp(-d / temperature), so one leaving
                                        // one more about one time in ten (weighted: d in weight)
  std::uint64_t weightEvery = 20000;    // weighted: unmatched sets gain one every this many steps
  std::uint64_t mostUnmatched = 6;      // weighted: ... while at most this many are unmatched
  std::uint64_t weightReset = 2000000;  // weighted: all weights back to one every this many steps

  // Asked now and then; true ends the search unfinished.
  std::function<bool()> abandoned = nullptr;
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
