#include "qr/qr_symbol.h"

#include <optional>

#include "qr/codeword_blocks.h"
#include "qr/codeword_placement.h"
#include "qr/data_codewords.h"
#include "qr/error_correction_layout.h"
#include "qr/function_modules.h"
#include "qr/mask_choice.h"
#include "qr/segmentation.h"

namespace qm73 {
namespace {

// No text of more bytes fits version 40 at level L in any mode.
constexpr std::size_t kMostBytesAnySymbolHolds = 7089;

long long capacityBits(int version) { return 8LL * levelLBlockLayout(version).dataCodewords(); }

// Whether text is too long for range whatever its segments: no mode takes fewer than
// 10 bits for 3 characters.
bool tooLongForAnySegments(std::string_view text, VersionRange range) {
  return 10 * static_cast<long long>(text.size()) / 3 > capacityBits(range.last);
}

// Whether every segment's length fits its character-count field within range.
bool countFieldsHold(const SegmentPlan& plan, VersionRange range) {
  for (const auto& segment : plan.segments)
    if (segment.end - segment.begin >= std::size_t{1} << characterCountBits(segment.mode, range)) return false;
  return true;
}

// The smallest version of range whose level-L data capacity holds plan.
std::optional<int> smallestVersionHolding(const SegmentPlan& plan, VersionRange range) {
  if (!countFieldsHold(plan, range)) return std::nullopt;
  for (int version = range.first; version <= range.last; ++version)
    if (plan.bitLength <= capacityBits(version)) return version;
  return std::nullopt;
}

// The symbol of version carrying plan over text, before any mask.
PackedModules unmaskedSymbol(std::string_view text, const SegmentPlan& plan, VersionRange range, int version) {
  const auto layout = levelLBlockLayout(version);
  const auto data = dataCodewords(text, plan, range, layout.dataCodewords());
  auto symbol = functionPatterns(version);
  placeCodewords(symbol, interleavedCodewords(data, layout), version);
  return symbol;
}

}  // namespace

std::expected<QrSymbol, QrEncodeError> encodeQrSymbol(std::string_view text) {
  if (text.empty()) return std::unexpected(QrEncodeError::emptyText);
  if (text.size() > kMostBytesAnySymbolHolds) return std::unexpected(QrEncodeError::tooLong);
  for (const auto range : kVersionRanges) {
    if (tooLongForAnySegments(text, range)) continue;
    const auto plan = planSegments(text, range);
    const auto version = smallestVersionHolding(plan, range);
    if (!version) continue;
    auto chosen = chooseMask(unmaskedSymbol(text, plan, range, *version), *version);
    return QrSymbol{*version, chosen.mask, unpackModules(chosen.modules)};
  }
  return std::unexpected(QrEncodeError::tooLong);
}

}  // namespace qm73
