#pragma once
// The square grid of a QR symbol's modules, stored row by row, one byte per module.

#include <cstdint>
#include <vector>

namespace qm73 {

struct ModuleMatrix {
  int size = 0;                     // modules per side, 21..177 for a symbol
  std::vector<std::uint8_t> cells;  // size * size, row-major; 1 is dark (or "set"), 0 light

  explicit ModuleMatrix(int side = 0)
      : size(side), cells(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0) {}

  std::uint8_t at(int row, int col) const { return cells[index(row, col)]; }
  void set(int row, int col, bool value) { cells[index(row, col)] = value ? 1 : 0; }

  friend bool operator==(const ModuleMatrix&, const ModuleMatrix&) = default;

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(col);
  }
};

// Modules per side of a symbol of version 1..40.
constexpr int symbolSize(int version) { return 4 * version + 17; }

}  // namespace qm73
