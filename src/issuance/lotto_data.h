#pragma once
// The text form in which bet lines travel to the issuing service (lotto_data).

#include <string>
#include <vector>

#include "model/draw.h"

namespace qm73 {

// The lines one payload text, and so one QR symbol, carries: one page of the result
// screen and one group of the print form, which must agree or the form misaligns.
inline constexpr long long kLinesPerSymbol = 10;

// Each number as two digits, no separator, in the order given: 1, 5, 12 -> "010512".
std::string stringifyNumbers(const std::vector<int>& numbers);

// Each line's numbers, then "-" and its second-zone numbers when it has them; lines
// joined by ",": "030715223038-04,010203040506-01".
std::string stringifyDraws(const std::vector<Draw>& draws);

}  // namespace qm73
