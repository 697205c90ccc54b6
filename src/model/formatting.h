#pragma once
// Text forms in which screens show numbers and lines to the operator.

#include <string>

#include "model/draw.h"

namespace qm73 {

// Decimal text of value, with "0" added in front up to width characters; longer text
// comes back unchanged. Ball numbers use width 2, line numbers width 4.
std::string padZero(long long value, int width);

// "01, 05, 12" and, when the line has a second zone, " 第二區: " and those numbers alike.
// Shows the numbers in the order the line holds them; it never sorts.
std::string formatDraw(const Draw& draw);

// The one Chinese numeral for 0..10 ("零".."十"); empty text for any other value.
std::string chineseNumber(long long n);

}  // namespace qm73
