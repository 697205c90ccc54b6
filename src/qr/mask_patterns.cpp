#include "qr/mask_patterns.h"

#include <array>
#include <memory>
#include <mutex>

#include "qr/function_modules.h"

namespace qm73 {

bool maskInverts(int mask, int row, int col) {
  switch (mask) {
    case 0: return (row + col) % 2 == 0;
    case 1: return row % 2 == 0;
    case 2: return col % 3 == 0;
    case 3: return (row + col) % 3 == 0;
    case 4: return (row / 2 + col / 3) % 2 == 0;
    case 5: return row * col % 2 + row * col % 3 == 0;
    case 6: return (row * col % 2 + row * col % 3) % 2 == 0;
    case 7: return ((row + col) % 2 + row * col % 3) % 2 == 0;
    default: return false;
  }
}

int formatBitsLevelL(int mask) {
  constexpr int kLevelL = 0b01;
  const int data = kLevelL << 3 | mask;
  int remainder = data;
  for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
  return (data << 10 | remainder) ^ 0x5412;
}

void writeFormatInformation(ModuleMatrix& symbol, int mask) {
  const int bits = formatBitsLevelL(mask);
  const auto bit = [bits](int i) { return (bits >> i & 1) != 0; };
  const int size = symbol.size;
  // First copy, around the top-left finder: down column 8 (skipping the timing row),
  // then left along row 8.
  for (int i = 0; i <= 5; ++i) symbol.set(i, 8, bit(i));
  symbol.set(7, 8, bit(6));
  symbol.set(8, 8, bit(7));
  symbol.set(8, 7, bit(8));
  for (int i = 9; i < 15; ++i) symbol.set(8, 14 - i, bit(i));
  // Second copy, split between the top-right and bottom-left finders.
  for (int i = 0; i < 8; ++i) symbol.set(8, size - 1 - i, bit(i));
  for (int i = 8; i < 15; ++i) symbol.set(size - 15 + i, 8, bit(i));
  symbol.set(size - 8, 8, true);  // the dark module
}

const ModuleMatrix& maskLayer(int version, int mask) {
  static std::array<std::once_flag, 40 * kMaskCount> built;
  static std::array<std::unique_ptr<ModuleMatrix>, 40 * kMaskCount> layers;
  const auto slot = static_cast<std::size_t>((version - 1) * kMaskCount + mask);
  std::call_once(built[slot], [&] {
    const auto& fixed = functionModules(version);
    auto layer = std::make_unique<ModuleMatrix>(fixed.size);
    for (int row = 0; row < fixed.size; ++row)
      for (int col = 0; col < fixed.size; ++col)
        layer->set(row, col, fixed.at(row, col) == 0 && maskInverts(mask, row, col));
    layers[slot] = std::move(layer);
  });
  return *layers[slot];
}

}  // namespace qm73
