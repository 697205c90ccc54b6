#include "qr/qrcode_image.h"

#include "qr/png_image.h"
#include "qr/qr_raster.h"
#include "qr/qr_symbol.h"

namespace qm73 {

std::string qrcodeImageDataUrl(std::string_view text) {
  const auto symbol = encodeQrSymbol(text);
  const auto raster = symbol ? rasterizeQrSymbol(*symbol) : blankQrRaster();
  const auto png = encodePng(raster);
  // A two-colour 275 x 275 image only fails to encode when memory runs out; the page then
  // shows no picture, as for a text that cannot be drawn.
  return png ? pngDataUrl(*png) : std::string();
}

}  // namespace qm73
