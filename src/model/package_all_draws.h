#pragma once
// The lines of the full-coverage package: every number of the game on at least one line,
// in random order.

#include <optional>
#include <vector>

#include "model/draw.h"
#include "model/game_table.h"
#include "model/random_source.h"

namespace qm73 {

// The second-zone number every "638" line carries; no value stands for "random", a
// different number on each of the eight lines.
using Zone2Choice = std::optional<int>;

// The numbers 1..numbersCount shuffled and cut into lines of lineSize; the short last line
// is filled up with distinct numbers drawn from the other lines. For "638" the lines are
// topped up to eight with independent random lines, each with the second-zone number of
// zone2Choice, or, with genFullZone2, the covering lines alone, each with all eight
// second-zone numbers. Lines come unsorted, in the order drawn.
// Requires a game with a bet size of its own and 1 <= lineSize <= numbersCount.
std::vector<Draw> generatePackageAllDraws(const LottoType& lottoType, int lineSize, bool genFullZone2,
                                          Zone2Choice zone2Choice, RandomSource& source = defaultRandomSource());

}  // namespace qm73
