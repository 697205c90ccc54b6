#pragma once
// The eight data masks and the format information that names the mask (level L only).

#include "qr/module_matrix.h"

namespace qm73 {

inline constexpr int kMaskCount = 8;

// Whether mask 0..7 inverts the module at (row, col).
bool maskInverts(int mask, int row, int col);

// The 15 format bits for error correction level L and mask 0..7, BCH-coded and with the
// standard XOR pattern applied; bit 14 is the first one written.
int formatBitsLevelL(int mask);

// Writes both copies of the format information for mask into symbol.
void writeFormatInformation(ModuleMatrix& symbol, int mask);

// For version 1..40 and mask 0..7: 1 where the mask inverts a data module, so that masking
// is a plain XOR with this layer. Built once per version and mask and kept; thread-safe.
const ModuleMatrix& maskLayer(int version, int mask);

}  // namespace qm73
