#pragma once
// The eight data masks and the format information that names the mask (level L only).

#include "qr/module_matrix.h"
#include "qr/packed_modules.h"

namespace qm73 {

inline constexpr int kMaskCount = 8;

// Whether mask 0..7 inverts the module at (row, col).
bool maskInverts(int mask, int row, int col);

// The 15 format bits for error correction level L and mask 0..7, BCH-coded and with the
// standard XOR pattern applied; bit 14 is the first one written.
int formatBitsLevelL(int mask);

// Calls set(row, col, dark) for every module of both copies of the format information
// for mask in a symbol of size modules per side, and for the dark module beside them.
template <typename SetModule>
void forEachFormatModule(int size, int mask, SetModule set) {
  const int bits = formatBitsLevelL(mask);
  const auto bit = [bits](int i) { return (bits >> i & 1) != 0; };
  // First copy, around the top-left finder: down column 8 (skipping the timing row),
  // then left along row 8.
  for (int i = 0; i <= 5; ++i) set(i, 8, bit(i));
  set(7, 8, bit(6));
  set(8, 8, bit(7));
  set(8, 7, bit(8));
  for (int i = 9; i < 15; ++i) set(8, 14 - i, bit(i));
  // Second copy, split between the top-right and bottom-left finders.
  for (int i = 0; i < 8; ++i) set(8, size - 1 - i, bit(i));
  for (int i = 8; i < 15; ++i) set(size - 15 + i, 8, bit(i));
  set(size - 8, 8, true);
}

template <typename Symbol>
void writeFormatInformation(Symbol& symbol, int mask) {
  forEachFormatModule(symbol.size, mask, [&symbol](int row, int col, bool dark) { symbol.set(row, col, dark); });
}

// For version 1..40 and mask 0..7: set where the mask inverts a data module, so that
// masking is a plain XOR with this layer. Built once per version and mask and kept;
// thread-safe.
const PackedModules& maskLayer(int version, int mask);

}  // namespace qm73
