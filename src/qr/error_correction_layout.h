#pragma once
// How the codewords of a level-L symbol are split into data and error correction blocks.

namespace qm73 {

struct BlockLayout {
  int totalCodewords = 0;  // every whole 8-bit codeword the data area holds
  int blocks = 0;          // error correction blocks
  int eccCodewordsPerBlock = 0;
  int shortBlocks = 0;  // the first blocks, one data codeword shorter than the others
  int shortBlockDataCodewords = 0;

  int dataCodewords() const { return totalCodewords - blocks * eccCodewordsPerBlock; }
  int dataCodewordsOfBlock(int block) const { return shortBlockDataCodewords + (block < shortBlocks ? 0 : 1); }
};

// Modules of version 1..40 left for data and error correction once the function patterns,
// the format and the version information are in place.
int dataAreaModules(int version);

// The layout of version 1..40 at level L.
BlockLayout levelLBlockLayout(int version);

}  // namespace qm73
