/*
 * Follows a raster through encodePng and back, with libpng's simplified reader as the check, then
 * through the data URL and its base64 text. The blank raster's URL serves as the yardstick for
 * texts that cannot be drawn.
 */
#include "qr/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>

#include "platform/base64.h"
#include "qr/qr_symbol.h"
#include "qr/qrcode_image.h"

namespace qm73 {
namespace {

// The image read back by the library's own reader, as 8-bit grey.
std::vector<std::uint8_t> readGray(const std::vector<std::uint8_t>& png, int& width, int& height) {
  png_image image;
  // The simplified API needs a zeroed structure with its version set before reading begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, the layout the raster comparison relies on.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

TEST(PngImage, ReadsBackPixelForPixel) {
  const auto raster = rasterizeQrSymbol(*encodeQrSymbol("QM73 649 0001"));
  const auto png = encodePng(raster);
  ASSERT_TRUE(png.has_value()) << png.error();
  int width = 0, height = 0;
  const auto pixels = readGray(*png, width, height);
  ASSERT_EQ(width, 275);
  ASSERT_EQ(height, 275);
  EXPECT_EQ(pixels, raster.pixels);
}

TEST(PngImage, DataUrlCarriesThePng) {
  const auto png = encodePng(blankQrRaster());
  ASSERT_TRUE(png.has_value());
  const auto url = pngDataUrl(*png);
  constexpr std::string_view kPrefix = "data:image/png;base64,";
  ASSERT_TRUE(url.starts_with(kPrefix));
  EXPECT_EQ(base64Decode(std::string_view(url).substr(kPrefix.size())), *png);
}

TEST(PngImage, UndrawableTextsGiveTheBlankSurface) {
  const auto blank = pngDataUrl(*encodePng(blankQrRaster()));
  EXPECT_EQ(qrcodeImageDataUrl(""), blank);
  EXPECT_EQ(qrcodeImageDataUrl(std::string(3000, 'a')), blank);
  // Without this, an encoder that drew everything blank would pass.
  EXPECT_NE(qrcodeImageDataUrl("QM73"), blank);
}

}  // namespace
}  // namespace qm73
