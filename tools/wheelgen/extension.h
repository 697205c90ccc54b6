#pragma once
// A design for one number more from one for v - 1 numbers: its lines stay, and lines
// through the new number v match the sets that hold it. A set S = {v} + T is matched by an
// old line sharing hit2 of T, or by a new line {v} + Q with Q sharing hit2 - 1 of T. So
// the lines through v are a design of lineSize - 1 for the sets T that guarantees one
// match less, and when the old lines already match some T the new ones need not.
// Annealing all the lines together afterwards removes much of the overlap of the two
// halves ("extend, then free").

#include <span>
#include <vector>

#include "match_counts.h"

namespace qm73::wheelgen {

// `smaller` (a design on 1..poolSize - 1) with lines through poolSize added greedily: the
// one matching most sets no line matches yet first, ties to the first in ascending order,
// until every set is matched. A `smaller` that does not cover its own pool leaves sets
// without the new number unmatched, which no line through it can match.
std::vector<WheelLine> extendWithGreedyLines(const WheelShape& shape, std::span<const WheelLine> smaller);

// `smaller` with `newNumber` added to every line of `through`, a design of one number
// fewer per line on the same numbers guaranteeing "hit1-1,hit2-1": a set holding the new
// number puts hit1 - 1 others in the pool, of which some line of `through` holds hit2 - 1.
// For "t,t" guarantees this is the classic bound, a 6,17 / 5,5 design from one for
// 6,16 / 5,5 and one for 5,16 / 4,4.
std::vector<WheelLine> extendThrough(std::span<const WheelLine> smaller, int newNumber,
                                     std::span<const WheelLine> through);

}  // namespace qm73::wheelgen
