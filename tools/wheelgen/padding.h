#pragma once
// An entry whose design needs fewer lines than the operator pays for still ships exactly
// that many: extra distinct lines are added, the first ones in ascending order that the
// design does not hold yet. More lines never break the guarantee.

#include <vector>

#include "model/wheel_cover.h"

namespace qm73::wheelgen {

std::vector<WheelLine> padToCount(std::vector<WheelLine> lines, int lineSize, int poolSize, std::size_t count);

}  // namespace qm73::wheelgen
