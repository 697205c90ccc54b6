#include "qr/qr_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace qm73 {
namespace {

// Pixel p lies on module m when 4s + m s <= p < 4s + (m + 1) s with s = 275 / (N + 8):
// found by trying every m, in exact integers (multiplying through by N + 8).
int moduleByPlainSearch(int pixel, int size) {
  const int sideWithQuietZone = size + 8;
  for (int m = 0; m < size; ++m)
    if ((4 + m) * 275 <= pixel * sideWithQuietZone && pixel * sideWithQuietZone < (5 + m) * 275) return m;
  return -1;
}

TEST(QrRaster, EveryPixelTakesItsModuleAtEveryVersion) {
  std::mt19937 generator(40);
  for (int version = 1; version <= 40; ++version) {
    QrSymbol symbol{version, 0, ModuleMatrix(symbolSize(version))};
    for (auto& cell : symbol.modules.cells) cell = static_cast<std::uint8_t>(generator() % 2);
    const auto raster = rasterizeQrSymbol(symbol);
    ASSERT_EQ(raster.width, 275);
    ASSERT_EQ(raster.height, 275);
    for (int r = 0; r < 275; ++r)
      for (int c = 0; c < 275; ++c) {
        const int row = moduleByPlainSearch(r, symbol.modules.size);
        const int col = moduleByPlainSearch(c, symbol.modules.size);
        const bool dark = row >= 0 && col >= 0 && symbol.modules.at(row, col) != 0;
        ASSERT_EQ(raster.at(r, c), dark ? kDarkPixel : kLightPixel)
            << "version " << version << ", pixel (" << r << ", " << c << ")";
      }
  }
}

TEST(QrRaster, QuietZoneIsFourModulesWide) {
  // Version 1: 29 modules with the quiet zone, s = 275 / 29; 4s = 37.93..., so pixel 37 is
  // quiet and 38 on module 0; 275 - 4s = 237.06..., so pixel 237 is on module 20 and 238 quiet.
  EXPECT_EQ(moduleAtPixel(37, 21), -1);
  EXPECT_EQ(moduleAtPixel(38, 21), 0);
  EXPECT_EQ(moduleAtPixel(237, 21), 20);
  EXPECT_EQ(moduleAtPixel(238, 21), -1);
}

TEST(QrRaster, BlankSurfaceIsAllLight) {
  const auto raster = blankQrRaster();
  ASSERT_EQ(raster.pixels.size(), 275u * 275u);
  for (const auto pixel : raster.pixels) ASSERT_EQ(pixel, kLightPixel);
}

}  // namespace
}  // namespace qm73
