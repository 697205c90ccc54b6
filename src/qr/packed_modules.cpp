/*
 * Converts between the byte grid and the bit sets, and XORs whole symbols line by line.
 */
#include "qr/packed_modules.h"

namespace qm73 {

PackedModules packModules(const ModuleMatrix& modules) {
  PackedModules packed(modules.size);
  for (int row = 0; row < modules.size; ++row)
    for (int col = 0; col < modules.size; ++col) packed.set(row, col, modules.at(row, col) != 0);
  return packed;
}

ModuleMatrix unpackModules(const PackedModules& packed) {
  ModuleMatrix modules(packed.size);
  const auto side = static_cast<std::size_t>(packed.size);
  // Rows alone suffice, as the columns hold the same modules transposed.
  for (std::size_t row = 0; row < side; ++row)
    for (std::size_t col = 0; col < side; ++col) modules.cells[row * side + col] = packed.rows[row].test(col) ? 1 : 0;
  return modules;
}

void xorInto(PackedModules& target, const PackedModules& a, const PackedModules& b) {
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    target.rows[i] = a.rows[i] ^ b.rows[i];
    // Without this the columns would no longer match the rows, and column penalties would be
    // wrong.
    target.columns[i] = a.columns[i] ^ b.columns[i];
  }
}

}  // namespace qm73
