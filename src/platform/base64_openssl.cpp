/*
 * Encodes and decodes base64 with OpenSSL's block functions, sizing each buffer for whole groups
 * and trimming it afterwards.
 */
#include <openssl/evp.h>

#include <climits>

#include "platform/base64.h"
#include "platform/base64_text.h"

namespace qm73 {

std::string base64Encode(std::span<const unsigned char> bytes) {
  // 4 bytes fill two groups, 8 characters; the extra one holds the terminating zero, which the
  // encoder writes but does not count.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<unsigned char>> base64Decode(std::string_view text) {
  if (!isPaddedBase64(text) || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The block decoder counts the padding's bytes as data.
  const auto padding = text.size() - (text.find_last_not_of('=') + 1);
  // "TQ==" decodes to 3 bytes, and taking off 2 leaves 1.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

}  // namespace qm73
