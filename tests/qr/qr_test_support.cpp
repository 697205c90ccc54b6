/*
 * Supplies the two independent routes the QR tests compare with. A segment plan goes through
 * librarySegments, librarySymbol and libraryModules to a matrix that can be matched module for
 * module; a matrix goes through drawModules and decodeQr back to the bytes it carries.
 */
#include "qr_test_support.h"

#include <ZXing/ReadBarcode.h>

// zxing-cpp 2.2 renamed the reading options ReaderOptions, in a header of their own, and
// keeps the old name only as a deprecated one; the 1.4 of Debian 12 has the old name only.
#if __has_include(<ZXing/ReaderOptions.h>)
#include <ZXing/ReaderOptions.h>
using QrReaderOptions = ZXing::ReaderOptions;
#else
using QrReaderOptions = ZXing::DecodeHints;
#endif

#include <string>

namespace qm73::testing {

std::vector<qrcodegen::QrSegment> librarySegments(std::string_view text, const SegmentPlan& plan) {
  std::vector<qrcodegen::QrSegment> segments;
  segments.reserve(plan.segments.size());
  for (const auto& planned : plan.segments) {
    const auto part = text.substr(planned.begin, planned.end - planned.begin);
    switch (planned.mode) {
      case SegmentMode::numeric:
        // The copy supplies the terminating null that a view into the middle of text lacks.
        segments.push_back(qrcodegen::QrSegment::makeNumeric(std::string(part).c_str()));
        break;
      case SegmentMode::alphanumeric:
        segments.push_back(qrcodegen::QrSegment::makeAlphanumeric(std::string(part).c_str()));
        break;
      case SegmentMode::byte:
        segments.push_back(qrcodegen::QrSegment::makeBytes({part.begin(), part.end()}));
        break;
    }
  }
  return segments;
}

ModuleMatrix libraryModules(const qrcodegen::QrCode& code) {
  ModuleMatrix modules(code.getSize());
  // The library takes x before y, so column and row swap places in the call.
  for (int row = 0; row < modules.size; ++row)
    for (int col = 0; col < modules.size; ++col) modules.set(row, col, code.getModule(col, row));
  return modules;
}

qrcodegen::QrCode librarySymbol(const std::vector<qrcodegen::QrSegment>& segments, int version, int mask) {
  // Equal minimum and maximum force the version. With boosting on, the library would raise the
  // level above LOW whenever the data still fitted, changing the modules.
  return qrcodegen::QrCode::encodeSegments(segments, qrcodegen::QrCode::Ecc::LOW, version, version, mask,
                                           /*boostEcl=*/false);
}

DrawnImage drawModules(const ModuleMatrix& modules, int pixelsPerModule) {
  DrawnImage image;
  image.side = (modules.size + 8) * pixelsPerModule;
  image.pixels.assign(static_cast<std::size_t>(image.side) * static_cast<std::size_t>(image.side), 0xFF);
  for (int y = 0; y < image.side; ++y)
    for (int x = 0; x < image.side; ++x) {
      // Dividing before subtracting keeps the quiet zone negative: at 3 pixels to a module, y = 11
      // gives row -1 and y = 12 row 0, while (11 - 12) / 3 would truncate to 0.
      const int row = y / pixelsPerModule - 4;
      const int col = x / pixelsPerModule - 4;
      const bool inside = row >= 0 && col >= 0 && row < modules.size && col < modules.size;
      if (inside && modules.at(row, col) != 0)
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.side) + static_cast<std::size_t>(x)] =
            0x00;
    }
  return image;
}

std::optional<std::string> decodeQr(const std::uint8_t* pixels, int width, int height) {
  QrReaderOptions options;
  options.setFormats(ZXing::BarcodeFormat::QRCode);
  options.setTryHarder(true);
  const auto result = ZXing::ReadBarcode({pixels, width, height, ZXing::ImageFormat::Lum}, options);
  if (!result.isValid()) return std::nullopt;
  // Raw bytes rather than decoded text, so UTF-8 input compares byte for byte.
  const auto& bytes = result.bytes();
  return std::string(bytes.begin(), bytes.end());
}

std::string patternText(std::string_view alphabet, std::size_t length, unsigned seed) {
  std::string text;
  unsigned state = seed;
  for (std::size_t i = 0; i < length; ++i) {
    // Unsigned arithmetic wraps by definition, so a seed gives the same text on each run. The
    // index uses the upper bits because the low bits of such a generator repeat quickly; alphabet
    // must not be empty.
    state = state * 1103515245u + 12345u;
    text += alphabet[(state >> 16) % alphabet.size()];
  }
  return text;
}

}  // namespace qm73::testing
