#pragma once
// The data codewords of a symbol: the planned segments' bit stream, then the terminator,
// zero bits to the byte boundary and the pad bytes 236 and 17 alternately.

#include <cstdint>
#include <string_view>
#include <vector>

#include "qr/segmentation.h"

namespace qm73 {

// The dataCodewords bytes that carry plan over text; plan must have been made for the
// version range the codewords are for, and its bit length must fit 8 * dataCodewords.
std::vector<std::uint8_t> dataCodewords(std::string_view text, const SegmentPlan& plan, VersionRange range,
                                        int dataCodewords);

}  // namespace qm73
