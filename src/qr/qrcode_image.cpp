#include "qr/qrcode_image.h"

#include "qr/png_image.h"
#include "qr/qr_raster.h"
#include "qr/qr_symbol.h"

namespace qm73 {

std::string qrcodeImageDataUrl(std::string_view text) {
  const auto symbol = encodeQrSymbol(text);
  const auto raster = symbol ? rasterizeQrSymbol(*symbol) : blankQrRaster();
  // A two-colour 275 x 275 image only fails to encode when memory runs out; the page then
  // shows the blank surface, as for a text that cannot be drawn.
  auto png = encodePng(raster);
  if (!png && symbol) png = encodePng(blankQrRaster());
  return png ? pngDataUrl(*png) : std::string();
}

}  // namespace qm73
