#pragma once
// A design for one number fewer from one for v + 1: delete one number. A line through it
// takes instead the lowest number that keeps it distinct from the lines held, and the
// numbers above the deleted one move down by one. Every set of the smaller pool was a set
// of the larger one without the deleted number, and the line that matched it still holds
// the numbers it matched with, so the restriction covers; it starts a search below the
// design for v + 1 with none of the structure the smaller design's own search froze in.

#include <span>
#include <vector>

#include "model/wheel_cover.h"

namespace qm73::wheelgen {

// `lines` on 1..poolSize without `number`, on 1..poolSize - 1. The lines not through it
// come first, as they were; a line through it that no number keeps distinct is dropped,
// since every line it could become is held and matches what it did.
std::vector<WheelLine> restrictDeleting(std::span<const WheelLine> lines, int poolSize, int number);

}  // namespace qm73::wheelgen
