#include "qr/png_image.h"

#include <array>
#include <cstring>

#include <openssl/evp.h>
#include <png.h>

namespace qm73 {

std::expected<std::vector<std::uint8_t>, std::string> encodePng(const GrayRaster& raster) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(raster.width);
  image.height = static_cast<png_uint_32>(raster.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 2;  // two entries make libpng write one bit per pixel
  // The surfaces are small and drawn again for every order: speed over size.
  image.flags = PNG_IMAGE_FLAG_FAST;
  constexpr std::array<std::uint8_t, 6> kPalette{0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF};

  std::vector<std::uint8_t> indexes(raster.pixels.size());
  for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = raster.pixels[i] == kDarkPixel ? 0 : 1;

  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, indexes.data(), 0, kPalette.data())) {
    std::string message = "PNG encoding failed: ";
    message += image.message;
    png_image_free(&image);
    return std::unexpected(std::move(message));
  }
  png.resize(size);
  return png;
}

std::string pngDataUrl(const std::vector<std::uint8_t>& png) {
  static constexpr std::string_view kPrefix = "data:image/png;base64,";
  std::string url(kPrefix.size() + 4 * ((png.size() + 2) / 3) + 1, '\0');
  std::memcpy(url.data(), kPrefix.data(), kPrefix.size());
  auto* out = reinterpret_cast<unsigned char*>(url.data() + kPrefix.size());
  const int written = EVP_EncodeBlock(out, png.data(), static_cast<int>(png.size()));
  url.resize(kPrefix.size() + static_cast<std::size_t>(written));
  return url;
}

}  // namespace qm73
