#include "qr/function_modules.h"

#include <algorithm>
#include <cstdlib>

#include "qr/version_table.h"

namespace qm73 {
namespace {

// Calls visit(top, left) for every alignment pattern that does not overlap a finder.
template <typename Visit>
void forEachAlignmentPattern(int version, Visit visit) {
  const auto centres = alignmentPatternCentres(version);
  const auto last = centres.empty() ? 0 : centres.size() - 1;
  for (std::size_t i = 0; i < centres.size(); ++i)
    for (std::size_t j = 0; j < centres.size(); ++j) {
      const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!onFinder) visit(centres[i], centres[j]);
    }
}

void markRect(ModuleMatrix& map, int top, int left, int height, int width) {
  for (int row = std::max(top, 0); row < std::min(top + height, map.size); ++row)
    for (int col = std::max(left, 0); col < std::min(left + width, map.size); ++col) map.set(row, col, true);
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
  forEachAlignmentPattern(version, [&map](int row, int col) { markRect(map, row - 2, col - 2, 5, 5); });
  if (version >= 7) {
    markRect(map, size - 11, 0, 3, 6);  // version block beside the bottom-left finder
    markRect(map, 0, size - 11, 6, 3);  // and beside the top-right finder
  }
  return map;
}

// Concentric squares around (row, col) out to radius, dark where dark(distance) says,
// with distance the ring number (0 at the centre); the parts outside the symbol are cut.
template <typename DarkRing>
void drawSquares(PackedModules& symbol, int row, int col, int radius, DarkRing dark) {
  for (int dr = -radius; dr <= radius; ++dr)
    for (int dc = -radius; dc <= radius; ++dc) {
      const int r = row + dr;
      const int c = col + dc;
      if (r >= 0 && r < symbol.size && c >= 0 && c < symbol.size)
        symbol.set(r, c, dark(std::max(std::abs(dr), std::abs(dc))));
    }
}

// The version number with its 12-bit BCH code, bit 17 first.
int versionBits(int version) {
  int remainder = version;
  for (int i = 0; i < 12; ++i) remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
  return version << 12 | remainder;
}

PackedModules buildFunctionPatterns(int version) {
  const int size = symbolSize(version);
  PackedModules symbol(size);
  for (int i = 0; i < size; i += 2) {  // timing lines, partly covered by the finders below
    symbol.set(6, i, true);
    symbol.set(i, 6, true);
  }
  // A finder: a dark 3 x 3 core, a light ring, a dark ring, then the light separator.
  const auto finderRing = [](int ring) { return ring != 2 && ring != 4; };
  drawSquares(symbol, 3, 3, 4, finderRing);
  drawSquares(symbol, 3, size - 4, 4, finderRing);
  drawSquares(symbol, size - 4, 3, 4, finderRing);
  forEachAlignmentPattern(
      version, [&symbol](int row, int col) { drawSquares(symbol, row, col, 2, [](int ring) { return ring != 1; }); });
  if (version >= 7) {
    const int bits = versionBits(version);
    for (int i = 0; i < 18; ++i) {
      const bool dark = (bits >> i & 1) != 0;
      const int across = size - 11 + i % 3;
      symbol.set(i / 3, across, dark);  // beside the top-right finder
      symbol.set(across, i / 3, dark);  // beside the bottom-left finder
    }
  }
  return symbol;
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
  static VersionTable<ModuleMatrix> maps;
  return maps.get(version, 0, [](int v, int) { return buildFunctionModules(v); });
}

const PackedModules& functionPatterns(int version) {
  static VersionTable<PackedModules> patterns;
  return patterns.get(version, 0, [](int v, int) { return buildFunctionPatterns(v); });
}

}  // namespace qm73
