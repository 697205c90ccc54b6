/*
 * Scales width and height separately, in integers only.
 */
#include "host/window_geometry.h"

#include <cstdint>

namespace qm73 {
namespace {

int scaled(int logical, int dpi) noexcept {
  // The product is 64-bit because it can exceed int before the division.
  const std::int64_t product = std::int64_t{logical} * dpi;
  // Adding 48 rounds halves up: 2 at 120 dpi is 240, plus 48 is 288, giving 3.
  return static_cast<int>((product + kBaseDpi / 2) / kBaseDpi);
}

}  // namespace

PixelSize physicalClientSize(int width, int height, int dpi) noexcept {
  return {scaled(width, dpi), scaled(height, dpi)};
}

}  // namespace qm73
