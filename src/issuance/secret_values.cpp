/*
 * Cleans and checks a typed secret in place. Blanks are trimmed first, so the checks judge the
 * text as it will be kept, and then the name picks the rule: a key must parse, a token must be
 * non-empty and free of control characters.
 */
#include "issuance/secret_values.h"

#include <algorithm>
#include <cctype>

#include "issuance/cipher_key.h"
#include "issuance/secret_store.h"
#include "issuance/setting_labels.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void trimBlanks(std::string& text) {
  // For text of blanks only, base() gives begin(), so this erase empties it.
  const auto last = std::ranges::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  text.erase(last, text.end());
  const auto first = std::ranges::find_if_not(text, isBlank);
  text.erase(text.begin(), first);
}

}  // namespace

bool isSecretName(std::string_view name) { return name == kApiCipherKeyName || name == kAccessTokenName; }

std::expected<void, std::string> normaliseSecret(std::string_view name, std::string& text) {
  trimBlanks(text);
  const std::string label(settingLabel(name));
  if (name == kApiCipherKeyName) {
    auto key = parseCipherKey(text);
    if (!key) return std::unexpected(key.error());
    // The parsed key served only as a check, so its bytes are wiped here rather than left in
    // memory.
    secureWipe(key->data(), key->size());
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {};
  }
  if (name != kAccessTokenName) return std::unexpected("沒有這個密鑰：" + std::string(name));
  if (text.empty()) return std::unexpected(label + "不可為空白");
  // It travels in a request header: a control character could forge another header.
  const bool printable = std::ranges::none_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (!printable) return std::unexpected(label + "含有控制字元");
  return {};
}

}  // namespace qm73
