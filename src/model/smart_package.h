#pragma once
// The smart package's lines: one wheel entry laid onto the operator's pool. The pool is
// shuffled into positions and the entry's lines are taken in a shuffled order, so every
// press gives other line mates and another order; since the entry covers every set of
// positions, its guarantee holds for the operator's numbers whatever places they get.

#include <vector>

#include "model/draw.h"
#include "model/random_source.h"
#include "model/wheel_cover.h"

namespace qm73 {

// Where each line's second-zone number comes from.
struct SmartZone2 {
  enum class Mode {
    none,           // a game without a second zone: the lines carry none
    operatorsPick,  // the operator's one number, the same on every line
    random,         // a number of 1..ZONE2_COUNT drawn afresh for every line
  };
  Mode mode = Mode::none;
  int number = 0;  // operatorsPick only
};

// One Draw per line of the entry, its positions (1..pool.size()) mapped onto the pool in
// the line's order; the numbers are left unsorted, as the result screen sorts them.
// Requires every position of lines within 1..pool.size().
std::vector<Draw> packageSmartDraws(const std::vector<int>& pool, const std::vector<WheelLine>& lines, SmartZone2 zone2,
                                    RandomSource& source = defaultRandomSource());

}  // namespace qm73
