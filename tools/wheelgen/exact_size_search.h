#pragma once
// Local search for a covering wheel with an exact number of lines. Seeded from a design
// that covers with more lines, it first drops the lines that matter least, then moves one
// position of one line at a time towards a set that no line matches yet, always taking the
// best move among a few sampled lines and never undoing a recent move (tabu), until no set
// is left unmatched or the step budget runs out. Deterministic for a given seed.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/wheel_cover.h"

namespace qm73::wheelgen {

struct WheelShape {
  int lineSize = 0;
  int poolSize = 0;
  Guarantee guarantee;
};

struct SearchSettings {
  std::uint64_t steps = 0;         // moves tried at each size
  std::uint64_t randomSeed = 1;    // same settings and seed, same result
  std::uint64_t sampledLines = 12; // lines whose moves are weighed at each step
  std::uint64_t tabuTenure = 8;    // a position moved out stays out 1 to 2 times this long
};

struct SearchOutcome {
  std::vector<WheelLine> lines;  // covering, ascending lines; empty when not found
  std::uint64_t stepsUsed = 0;
};

// A covering design of exactly `lineCount` lines found from `seed`, or nothing. A seed
// with fewer lines is first padded with the first lines it lacks.
std::optional<SearchOutcome> searchExactSize(const WheelShape& shape, std::span<const WheelLine> seed,
                                             std::size_t lineCount, const SearchSettings& settings);

}  // namespace qm73::wheelgen
