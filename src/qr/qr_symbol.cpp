#include "qr/qr_symbol.h"

#include <optional>

#include <qrcodegen/qrcodegen.hpp>

#include "qr/mask_choice.h"
#include "qr/mask_patterns.h"
#include "qr/packed_modules.h"
#include "qr/segmentation.h"

namespace qm73 {
namespace {

using qrcodegen::QrCode;

// No text of more bytes fits version 40 at level L in any mode.
constexpr std::size_t kMostBytesAnySymbolHolds = 7089;

// The symbol for the smallest version of range that holds text, built with mask 0 (the
// mask is chosen afterwards); none if no version of range holds it.
std::optional<QrCode> encodeInRange(std::string_view text, VersionRange range) {
  const auto segments = makeSegments(text, planSegments(text, range));
  try {
    return QrCode::encodeSegments(segments, QrCode::Ecc::LOW, range.first, range.last,
                                  /*mask=*/0, /*boostEcl=*/false);
  } catch (const qrcodegen::data_too_long&) {
    return std::nullopt;
  }
}

PackedModules unmaskedModules(const QrCode& code) {
  PackedModules masked(code.getSize());
  for (int row = 0; row < masked.size; ++row)
    for (int col = 0; col < masked.size; ++col) masked.set(row, col, code.getModule(col, row));
  PackedModules unmasked(masked.size);
  xorInto(unmasked, masked, maskLayer(code.getVersion(), code.getMask()));
  return unmasked;
}

}  // namespace

std::expected<QrSymbol, QrEncodeError> encodeQrSymbol(std::string_view text) {
  if (text.empty()) return std::unexpected(QrEncodeError::emptyText);
  if (text.size() > kMostBytesAnySymbolHolds) return std::unexpected(QrEncodeError::tooLong);
  for (const auto range : kVersionRanges) {
    const auto code = encodeInRange(text, range);
    if (!code) continue;
    auto chosen = chooseMask(unmaskedModules(*code), code->getVersion());
    return QrSymbol{code->getVersion(), chosen.mask, unpackModules(chosen.modules)};
  }
  return std::unexpected(QrEncodeError::tooLong);
}

}  // namespace qm73
