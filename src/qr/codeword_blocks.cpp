/*
 * Each block is a view into data, taken in order, and its error correction goes to its own stretch
 * of one flat buffer. The output then reads across the blocks: with blocks of 2, 2 and 3
 * codewords, the data part takes indexes 0 and 1 from all three and index 2 from the last alone.
 */
#include "qr/codeword_blocks.h"

#include <cstddef>

#include "qr/reed_solomon.h"

namespace qm73 {

std::vector<std::uint8_t> interleavedCodewords(std::span<const std::uint8_t> data, const BlockLayout& layout) {
  const auto blocks = static_cast<std::size_t>(layout.blocks);
  const auto eccLength = static_cast<std::size_t>(layout.eccCodewordsPerBlock);
  std::vector<std::span<const std::uint8_t>> dataBlocks;
  std::vector<std::uint8_t> ecc(blocks * eccLength);
  std::size_t offset = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const auto length = static_cast<std::size_t>(layout.dataCodewordsOfBlock(static_cast<int>(b)));
    dataBlocks.push_back(data.subspan(offset, length));
    reedSolomonRemainder(dataBlocks.back(), std::span(ecc).subspan(b * eccLength, eccLength));
    offset += length;
  }

  std::vector<std::uint8_t> sequence;
  sequence.reserve(static_cast<std::size_t>(layout.totalCodewords));
  // The short blocks run out one codeword before the long ones.
  const auto longest = dataBlocks.back().size();
  for (std::size_t i = 0; i < longest; ++i)
    for (const auto& block : dataBlocks)
      if (i < block.size()) sequence.push_back(block[i]);
  // All blocks have equally many error correction codewords, so no length check is needed here.
  for (std::size_t i = 0; i < eccLength; ++i)
    for (std::size_t b = 0; b < blocks; ++b) sequence.push_back(ecc[b * eccLength + i]);
  return sequence;
}

}  // namespace qm73
