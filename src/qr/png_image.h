#pragma once
// A QR surface as a PNG image, and as the data URL the result screen's view shows.

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "qr/qr_raster.h"

namespace qm73 {

// A one-bit grey PNG (black and white) of raster, whose pixels
// must all be kDarkPixel or kLightPixel.
std::expected<std::vector<std::uint8_t>, std::string> encodePng(const GrayRaster& raster);

// "data:image/png;base64," followed by the image in base64.
std::string pngDataUrl(const std::vector<std::uint8_t>& png);

}  // namespace qm73
