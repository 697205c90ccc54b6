#pragma once
// A smart-package guarantee in the operator's words, for the dialog that explains what
// each button promises.

#include <cstddef>
#include <string>

#include "model/wheel_cover.h"

namespace qm73 {

// "中五保四"
std::string guaranteeName(Guarantee guarantee);

// "中五保四：開出的號碼中有5個落在您選的10個號碼內時，至少有一注中4個"; with no pool
// picked yet, "…落在您選的號碼內時…".
std::string guaranteeWords(Guarantee guarantee, std::size_t poolSize);

}  // namespace qm73
