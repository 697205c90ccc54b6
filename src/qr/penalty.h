#pragma once
// The penalty by which the mask of a symbol is chosen.

#include "qr/module_matrix.h"
#include "qr/packed_modules.h"

namespace qm73 {

// The total of the four penalties over the whole symbol, format information included:
// 3 + (run - 5) for each run of 5 or more same-coloured modules in a row or column; 3 for
// each 2 x 2 block of one colour, overlapping blocks counted separately; 40 for each
// occurrence of dark-light-dark-dark-dark-light-dark-light-light-light-light or its
// reverse in a row or column; and 10 x |ceil(p / 5) - 10| for p percent dark modules.
long long penaltyScore(const PackedModules& symbol);
long long penaltyScore(const ModuleMatrix& symbol);

}  // namespace qm73
