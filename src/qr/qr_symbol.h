#pragma once
// A payload text as a QR symbol (Model 2, level L) by the rendering rule: our own
// segmentation, the smallest version that holds it, and our own mask choice.

#include <expected>
#include <string_view>

#include "qr/module_matrix.h"

namespace qm73 {

struct QrSymbol {
  int version = 0;  // 1..40
  int mask = 0;     // 0..7
  ModuleMatrix modules;
};

enum class QrEncodeError {
  emptyText,  // nothing to encode
  tooLong,    // no version up to 40 holds the text at level L
};

std::expected<QrSymbol, QrEncodeError> encodeQrSymbol(std::string_view text);

}  // namespace qm73
