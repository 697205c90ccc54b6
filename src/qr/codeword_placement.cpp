/*
 * Lists the modules outside the function patterns in filling order, then darkens those that
 * receive a 1 bit. The list is built on the first request for a version and shared afterwards.
 * Placement treats it as groups of eight modules, one group per codeword.
 */
#include "qr/codeword_placement.h"

#include <algorithm>
#include <bit>

#include "qr/function_modules.h"
#include "qr/version_table.h"

namespace qm73 {
namespace {

std::vector<ModulePosition> buildOrder(int version) {
  const auto& fixed = functionModules(version);
  const int size = fixed.size;
  std::vector<ModulePosition> order;
  for (int right = size - 1; right >= 1; right -= 2) {
    if (right == 6) right = 5;  // the vertical timing line takes a column of its own
    // Starts upwards, since size is 4 * version + 17, and flips with each pair; moving right from
    // 6 to 5 keeps the alternation, as 8 goes up and 5 down.
    const bool upwards = ((right + 1) & 2) == 0;
    for (int step = 0; step < size; ++step) {
      const int row = upwards ? size - 1 - step : step;
      for (const int col : {right, right - 1})
        if (fixed.at(row, col) == 0) order.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)});
    }
  }
  return order;
}

}  // namespace

const std::vector<ModulePosition>& dataModuleOrder(int version) {
  static VersionTable<std::vector<ModulePosition>> orders;
  return orders.get(version, 0, [](int v, int) { return buildOrder(v); });
}

void placeCodewords(PackedModules& symbol, std::span<const std::uint8_t> codewords, int version) {
  const auto& order = dataModuleOrder(version);
  const auto whole = std::min(codewords.size(), order.size() / 8);
  for (std::size_t i = 0; i < whole; ++i) {
    const ModulePosition* modules = &order[i * 8];
    // Only the dark bits need a module set; go from one to the next.
    for (unsigned bits = codewords[i]; bits != 0; bits &= bits - 1) {
      // The most significant bit comes first: 0x80 has seven trailing zeros and picks modules[0].
      const auto& at = modules[7 - std::countr_zero(bits)];
      symbol.setDark(at.row, at.col);
    }
  }
}

}  // namespace qm73
