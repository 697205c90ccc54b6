#pragma once
// The codeword sequence that goes into a symbol: the data codewords cut into blocks, each
// block's error correction appended, and both parts interleaved block by block.

#include <cstdint>
#include <span>
#include <vector>

#include "qr/error_correction_layout.h"

namespace qm73 {

// data holds exactly layout.dataCodewords() bytes; the result layout.totalCodewords.
std::vector<std::uint8_t> interleavedCodewords(std::span<const std::uint8_t> data, const BlockLayout& layout);

}  // namespace qm73
