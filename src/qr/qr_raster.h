#pragma once
// The 275 x 275 drawing surface of a page's QR symbol.

#include <cstdint>
#include <vector>

#include "qr/qr_symbol.h"

namespace qm73 {

inline constexpr int kQrRasterSide = 275;
inline constexpr int kQuietZoneModules = 4;
inline constexpr std::uint8_t kDarkPixel = 0x00;   // #000000
inline constexpr std::uint8_t kLightPixel = 0xFF;  // #FFFFFF

// One byte per pixel, row by row: kDarkPixel or kLightPixel, always opaque.
struct GrayRaster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int row, int col) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)];
  }
};

// The module whose colour pixel row (or column) p of the surface takes, or -1 in the quiet
// zone, for a symbol of size modules per side. Integer arithmetic throughout: the module
// pitch 275 / (size + 8) is a fraction, and floating point lands one module off at some
// versions.
int moduleAtPixel(int pixel, int size);

// The symbol scaled to the whole surface with a quiet zone of 4 modules on every side.
GrayRaster rasterizeQrSymbol(const QrSymbol& symbol);

// The surface of a page whose text cannot be drawn: all light.
GrayRaster blankQrRaster();

}  // namespace qm73
