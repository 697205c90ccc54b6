#include "qr/qr_raster.h"

#include <algorithm>
#include <array>

namespace qm73 {

int moduleAtPixel(int pixel, int size) {
  const int sideWithQuietZone = size + 2 * kQuietZoneModules;
  const int quietZoneScaled = kQuietZoneModules * kQrRasterSide;  // 4s, times the side
  const int scaled = pixel * sideWithQuietZone;
  if (scaled < quietZoneScaled || scaled >= kQrRasterSide * size + quietZoneScaled) return -1;
  return (scaled - quietZoneScaled) / kQrRasterSide;
}

GrayRaster blankQrRaster() {
  return {kQrRasterSide, kQrRasterSide,
          std::vector<std::uint8_t>(static_cast<std::size_t>(kQrRasterSide * kQrRasterSide), kLightPixel)};
}

GrayRaster rasterizeQrSymbol(const QrSymbol& symbol) {
  const auto& modules = symbol.modules;
  std::array<int, kQrRasterSide> moduleOf{};
  for (int p = 0; p < kQrRasterSide; ++p) moduleOf[static_cast<std::size_t>(p)] = moduleAtPixel(p, modules.size);

  static_assert(kDarkPixel == 0, "a dark cell (1) must give pixel value 0");
  // Each pixel column reads one cell of a module row padded with a light cell for the
  // quiet zone, so a pixel row is drawn without a branch per pixel.
  const auto size = static_cast<std::size_t>(modules.size);
  std::array<std::size_t, kQrRasterSide> cellOf{};
  for (std::size_t p = 0; p < cellOf.size(); ++p)
    cellOf[p] = moduleOf[p] < 0 ? size : static_cast<std::size_t>(moduleOf[p]);
  std::vector<std::uint8_t> paddedRow(size + 1, 0);

  auto raster = blankQrRaster();
  constexpr auto side = static_cast<std::size_t>(kQrRasterSide);
  for (std::size_t row = 0; row < side; ++row) {
    const int moduleRow = moduleOf[row];
    if (moduleRow < 0) continue;
    auto* line = raster.pixels.data() + row * side;
    if (row > 0 && moduleOf[row - 1] == moduleRow) {  // same module row as the line above
      std::copy_n(line - side, side, line);
      continue;
    }
    std::copy_n(modules.cells.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(moduleRow) * size), size,
                paddedRow.begin());
    for (std::size_t col = 0; col < side; ++col)
      line[col] = static_cast<std::uint8_t>(kLightPixel * (1 - paddedRow[cellOf[col]]));
  }
  return raster;
}

}  // namespace qm73
