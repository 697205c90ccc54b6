#pragma once
// Checks on QR symbols that do not rely on the code under test: an independent encoder's own
// construction at a forced version and mask, an independent decoder, and a plain drawing
// of a module matrix.

#include <cstdint>
#include <optional>
#include <qrcodegen/qrcodegen.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "qr/module_matrix.h"
#include "qr/segmentation.h"

namespace qm73::testing {

// The library's segments for plan over text.
std::vector<qrcodegen::QrSegment> librarySegments(std::string_view text, const SegmentPlan& plan);

// The modules of a symbol built entirely by the library.
ModuleMatrix libraryModules(const qrcodegen::QrCode& code);

// The library's symbol of segments at exactly version and mask.
qrcodegen::QrCode librarySymbol(const std::vector<qrcodegen::QrSegment>& segments, int version, int mask);

// modules drawn black on white, pixelsPerModule to a module, with a quiet zone of 4.
struct DrawnImage {
  int side = 0;
  std::vector<std::uint8_t> pixels;
};
DrawnImage drawModules(const ModuleMatrix& modules, int pixelsPerModule);

// The bytes of the one QR Code the decoder finds in a grey image, if it finds one.
std::optional<std::string> decodeQr(const std::uint8_t* pixels, int width, int height);

// A text of length characters drawn from alphabet by a fixed sequence, so every run sees
// the same texts.
std::string patternText(std::string_view alphabet, std::size_t length, unsigned seed);

}  // namespace qm73::testing
