/*
 * Evaluates the mask conditions once per module to build a layer for each version and mask, and
 * computes the format bits that identify the mask. Function modules stay clear in a layer, so
 * XORing it leaves them unchanged.
 */
#include "qr/mask_patterns.h"

#include "qr/function_modules.h"
#include "qr/version_table.h"

namespace qm73 {
namespace {

PackedModules buildMaskLayer(int version, int mask) {
  const auto& fixed = functionModules(version);
  PackedModules layer(fixed.size);
  for (int row = 0; row < fixed.size; ++row)
    for (int col = 0; col < fixed.size; ++col)
      layer.set(row, col, fixed.at(row, col) == 0 && maskInverts(mask, row, col));
  return layer;
}

}  // namespace

bool maskInverts(int mask, int row, int col) {
  switch (mask) {
    case 0:
      return (row + col) % 2 == 0;
    case 1:
      return row % 2 == 0;
    case 2:
      return col % 3 == 0;
    case 3:
      return (row + col) % 3 == 0;
    case 4:
      return (row / 2 + col / 3) % 2 == 0;
    case 5:
      return row * col % 2 + row * col % 3 == 0;
    case 6:
      return (row * col % 2 + row * col % 3) % 2 == 0;
    case 7:
      return ((row + col) % 2 + row * col % 3) % 2 == 0;
    default:
      return false;
  }
}

int formatBitsLevelL(int mask) {
  constexpr int kLevelL = 0b01;
  const int data = kLevelL << 3 | mask;
  int remainder = data;
  // Division by the generator, one bit per step: a set bit 9 moves to bit 10, where the XOR clears
  // it, so the remainder stays within 10 bits. Mask 0 has data 8, remainder 0x3D6 and result
  // 0x77C4.
  for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
  return (data << 10 | remainder) ^ 0x5412;
}

const PackedModules& maskLayer(int version, int mask) {
  static VersionTable<PackedModules, kMaskCount> layers;
  return layers.get(version, mask, buildMaskLayer);
}

}  // namespace qm73
