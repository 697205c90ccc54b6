#pragma once
// What the counter's secrets may be: the one rule for 設定 and the settings tool.

#include <expected>
#include <string>
#include <string_view>

namespace qm73 {

// apiCipherKey or access_token.
bool isSecretName(std::string_view name);

// Checks a typed secret and brings it to the form it is kept in: blanks around it dropped,
// the key's hexadecimal digits in lower case. A refusal says what is expected, never what
// was typed.
std::expected<void, std::string> normaliseSecret(std::string_view name, std::string& text);

}  // namespace qm73
