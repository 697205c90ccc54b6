/*
 * Turns bytes from fillSecureRandom into hexadecimal text, passing its error on unchanged.
 */
#include <vector>

#include "platform/secure_bytes.h"

namespace qm73 {

std::expected<std::string, std::string> secureRandomHex(std::size_t byteCount) {
  std::vector<unsigned char> raw(byteCount);
  if (auto filled = fillSecureRandom(raw); !filled) return std::unexpected(filled.error());
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string text;
  text.reserve(raw.size() * 2);
  for (const unsigned char byte : raw) {
    // High half first: 0x3f becomes "3f".
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0f];
  }
  return text;
}

}  // namespace qm73
