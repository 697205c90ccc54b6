#include "qr/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/base64.h"

namespace qm73 {
namespace {

constexpr int kWindowBits = 12;
constexpr int kMemoryLevel = 3;
constexpr int kCompressionLevel = 1;  // fastest; the pictures stay a kilobyte or two

// One bit per pixel, eight to a byte, first pixel in the high bit: 1 light, 0 dark, the
// way a one-bit grey PNG stores them. Pixels are kDarkPixel (0) or kLightPixel (255), so
// a pixel's top bit is its PNG bit.
void packRow(const std::uint8_t* pixels, std::size_t width, std::uint8_t* out) {
  for (std::size_t start = 0; start < width; start += 8) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      const unsigned bit = start + k < width ? pixels[start + k] >> 7 : 0;
      byte |= bit << (7 - k);
    }
    out[start / 8] = static_cast<std::uint8_t>(byte);
  }
}

std::vector<std::uint8_t> packRows(const GrayRaster& raster, std::size_t rowBytes) {
  std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(raster.height));
  const auto width = static_cast<std::size_t>(raster.width);
  for (std::size_t row = 0; row < static_cast<std::size_t>(raster.height); ++row) {
    const auto* pixels = raster.pixels.data() + row * width;
    auto* out = packed.data() + row * rowBytes;
    // A module spans several pixel rows: a row like the one above is copied.
    if (row > 0 && std::memcmp(pixels, pixels - width, width) == 0)
      std::memcpy(out, out - rowBytes, rowBytes);
    else
      packRow(pixels, width, out);
  }
  return packed;
}

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// The libpng calls, kept apart because libpng reports errors by longjmp: nothing between
// the setjmp and a failing call may need a destructor. Returns false on any error.
bool writePng(png_structp png, png_infop info, const GrayRaster& raster, png_bytepp rows,
              std::vector<std::uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendToVector, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width), static_cast<png_uint_32>(raster.height), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Filters do nothing for one-bit rows of long runs but cost time on every row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // The whole image is under 10 KB: a small window and hash keep zlib's state to a few
  // kilobytes. Its default quarter megabyte is taken from and handed back to the system
  // for every image, which cost more than everything else here together.
  png_set_compression_window_bits(png, kWindowBits);
  png_set_compression_mem_level(png, kMemoryLevel);
  png_set_compression_level(png, kCompressionLevel);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> encodePng(const GrayRaster& raster) {
  const std::size_t rowBytes = (static_cast<std::size_t>(raster.width) + 7) / 8;
  auto packed = packRows(raster, rowBytes);
  std::vector<png_bytep> rows(static_cast<std::size_t>(raster.height));
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = packed.data() + row * rowBytes;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> out;
  out.reserve(4096);
  const bool written = info && writePng(png, info, raster, rows.data(), &out);
  png_destroy_write_struct(&png, &info);
  if (!written) return std::unexpected(std::string("PNG encoding failed"));
  return out;
}

std::string pngDataUrl(const std::vector<std::uint8_t>& png) { return "data:image/png;base64," + base64Encode(png); }

}  // namespace qm73
