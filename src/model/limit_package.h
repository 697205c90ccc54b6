#pragma once
// The limit package's two ways of turning a pick into lines: as many distinct random
// lines as a budget buys, or every number of the game dealt out around fixed numbers.
// Plain functions of the pick and the random source; lines come out unsorted (the result
// screen sorts them).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "model/draw.h"
#include "model/random_source.h"

namespace qm73 {

struct LimitPackagePick {
  int selectCount = 0;                    // numbers on a line
  std::vector<int> required;              // 主支, on every line; fewer than selectCount
  std::vector<int> pool;                  // the numbers the rest of each line comes from
  std::optional<std::vector<int>> zone2;  // "638": the selected second-zone numbers; none elsewhere
  std::uint64_t lineCount = 0;
};

// lineCount distinct lines, each the required numbers followed by one subset of the pool,
// drawn by rank among all subsets of a shuffled pool so that none is ever listed; for
// "638" each line gets one of the selected second-zone numbers. Refused when the pool
// holds fewer distinct lines than asked for, when the required numbers fill a line, or
// when "638" has no second-zone number.
std::expected<std::vector<Draw>, std::string> genPackageLimit(const LimitPackagePick& pick,
                                                              RandomSource& source = defaultRandomSource());

struct RotationPackagePick {
  int numbersCount = 0;                   // the game's numbers run 1..numbersCount
  int selectCount = 0;                    // numbers on a line
  std::vector<int> fixed;                 // on every line; fewer than selectCount
  std::optional<std::vector<int>> zone2;  // "638": the selected second-zone numbers, maybe none
};

// One line per slice of the other numbers, shuffled and cut into slices that fill a line
// beside the fixed numbers: every other number is played once, and the numbers that top
// up the last slice twice. For "638" each line gets one of the selected second-zone
// numbers, or any of 1..8 when none is selected. Refused when the fixed numbers fill a
// line.
std::expected<std::vector<Draw>, std::string> genPackageAllWithRequired(const RotationPackagePick& pick,
                                                                        RandomSource& source = defaultRandomSource());

// The lines genPackageAllWithRequired makes around that many fixed numbers: the other
// numbers in slices of what a line holds beside them, the last slice topped up. 0 when
// the fixed numbers fill a line.
std::uint64_t rotationLineCount(int numbersCount, int selectCount, std::size_t fixedCount);

}  // namespace qm73
