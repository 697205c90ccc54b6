/*
 * Turns the stored key text into bytes and draws random IVs; either failure comes back as a text.
 */
#include "issuance/cipher_key.h"

#include <charconv>

#include "platform/secure_bytes.h"

namespace qm73 {

std::expected<CipherKeyBytes, std::string> parseCipherKey(std::string_view hexDigits) {
  const std::string invalid = "加密金鑰須為 32 個十六進位數字（0 到 9、a 到 f）";
  CipherKeyBytes key{};
  if (hexDigits.size() != 2 * key.size()) return std::unexpected(invalid);
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char* pair = hexDigits.data() + 2 * i;
    const auto [end, error] = std::from_chars(pair, pair + 2, key[i], 16);
    // from_chars stops at a bad second digit without an error: "4g" yields 4 with end one
    // character short, so end is checked too.
    if (error != std::errc() || end != pair + 2) {
      // The pairs already parsed are part of a key, so they are cleared before refusing.
      secureWipe(key.data(), key.size());
      return std::unexpected(invalid);
    }
  }
  return key;
}

std::expected<InitVector, std::string> freshInitVector() {
  InitVector iv{};
  if (auto filled = fillSecureRandom(iv); !filled) return std::unexpected("加密失敗：" + filled.error());
  return iv;
}

}  // namespace qm73
