/*
 * Checks the scaling of a client area from its size at 96 dpi to physical pixels, against a table
 * of expected sizes.
 */
#include "host/window_geometry.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(WindowGeometry, ScalesTheClientAreaToTheDisplay) {
  struct Case {
    int width;
    int height;
    int dpi;
    PixelSize physical;
  };
  // Each side is multiplied by dpi / 96 and rounded to the nearest pixel: at 101 dpi, 800 gives
  // 841.67 and so 842, while 600 gives 631.25 and so 631.
  const Case cases[] = {
      {1152, 864, 96, {1152, 864}},    // 100 %
      {1152, 864, 120, {1440, 1080}},  // 125 %
      {1152, 864, 144, {1728, 1296}},  // 150 %
      {1152, 864, 168, {2016, 1512}},  // 175 %
      {1152, 864, 192, {2304, 1728}},  // 200 %
      {800, 600, 96, {800, 600}},
      {800, 600, 120, {1000, 750}},
      {800, 600, 144, {1200, 900}},
      {800, 600, 101, {842, 631}},  // a custom scale: nearest pixel, not cut off
      {1, 1, 144, {2, 2}},          // a half rounds up
      {0, 0, 144, {0, 0}},
  };
  for (const auto& c : cases) {
    const PixelSize physical = physicalClientSize(c.width, c.height, c.dpi);
    EXPECT_EQ(physical, c.physical) << c.width << " x " << c.height << " at " << c.dpi << " dpi gave " << physical.width
                                    << " x " << physical.height;
  }
}

}  // namespace
}  // namespace qm73
