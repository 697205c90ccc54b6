#include "qr/function_modules.h"

#include <array>
#include <memory>
#include <mutex>

namespace qm73 {
namespace {

void markRect(ModuleMatrix& map, int top, int left, int height, int width) {
  for (int row = std::max(top, 0); row < std::min(top + height, map.size); ++row)
    for (int col = std::max(left, 0); col < std::min(left + width, map.size); ++col)
      map.set(row, col, true);
}

ModuleMatrix buildFunctionModules(int version) {
  const int size = symbolSize(version);
  ModuleMatrix map(size);
  // Finder patterns with their one-module separators, and the format information beside
  // them: the first copy fills row 8 and column 8 up to the top-left separator, the second
  // copy runs along the other two separators, with the dark module above it.
  markRect(map, 0, 0, 9, 9);
  markRect(map, 0, size - 8, 9, 8);
  markRect(map, size - 8, 0, 8, 9);
  markRect(map, 6, 0, 1, size);  // timing row
  markRect(map, 0, 6, size, 1);  // timing column

  const auto centres = alignmentPatternCentres(version);
  const auto last = centres.empty() ? 0 : centres.size() - 1;
  for (std::size_t i = 0; i < centres.size(); ++i)
    for (std::size_t j = 0; j < centres.size(); ++j) {
      const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!onFinder) markRect(map, centres[i] - 2, centres[j] - 2, 5, 5);
    }

  if (version >= 7) {
    markRect(map, size - 11, 0, 3, 6);  // version block beside the bottom-left finder
    markRect(map, 0, size - 11, 6, 3);  // and beside the top-right finder
  }
  return map;
}

}  // namespace

std::vector<int> alignmentPatternCentres(int version) {
  if (version == 1) return {};
  const int count = version / 7 + 2;
  const int size = symbolSize(version);
  // Evenly spaced from the far side back towards column 6, with an even step; version 32
  // is the one exception in the standard's table.
  const int step = version == 32 ? 26 : (size - 13 + (count - 1) * 2 - 1) / ((count - 1) * 2) * 2;
  std::vector<int> centres(static_cast<std::size_t>(count));
  centres[0] = 6;
  int position = size - 7;
  for (std::size_t i = centres.size() - 1; i >= 1; --i, position -= step) centres[i] = position;
  return centres;
}

const ModuleMatrix& functionModules(int version) {
  static std::array<std::once_flag, 40> built;
  static std::array<std::unique_ptr<ModuleMatrix>, 40> maps;
  const auto slot = static_cast<std::size_t>(version - 1);
  std::call_once(built[slot], [&] { maps[slot] = std::make_unique<ModuleMatrix>(buildFunctionModules(version)); });
  return *maps[slot];
}

}  // namespace qm73
