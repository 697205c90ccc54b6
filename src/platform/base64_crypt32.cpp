// clang-format off
#include <windows.h>
#include <wincrypt.h>
// clang-format on

#include <climits>

#include "platform/base64.h"
#include "platform/base64_text.h"

namespace qm73 {

std::string base64Encode(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return {};
  // Without the second flag the encoder would put line breaks into the text.
  constexpr DWORD kFlags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  DWORD size = 0;
  const auto length = static_cast<DWORD>(bytes.size());
  // With no buffer the call only reports the size, terminating zero included: 3 bytes need 4
  // characters, so size is 5. The second call sets it to 4.
  if (!CryptBinaryToStringA(bytes.data(), length, kFlags, nullptr, &size)) return {};
  std::string text(size, '\0');
  if (!CryptBinaryToStringA(bytes.data(), length, kFlags, text.data(), &size)) return {};
  text.resize(size);  // without the terminating zero counted in the first answer
  return text;
}

std::optional<std::vector<unsigned char>> base64Decode(std::string_view text) {
  if (!isPaddedBase64(text) || text.size() > ULONG_MAX) return std::nullopt;
  if (text.empty()) return std::vector<unsigned char>();
  // An upper bound from whole groups: "TQ==" reserves 3 bytes, the decoder reports 1, and the
  // resize trims the rest.
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  DWORD size = static_cast<DWORD>(bytes.size());
  if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, bytes.data(), &size,
                            nullptr, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace qm73
