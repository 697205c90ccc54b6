#pragma once
// The issuing service's cipher: AES-128-CBC with PKCS#7 padding under the counter's key,
// a fresh random IV in front of every body.

#include <expected>
#include <string>
#include <string_view>

#include "platform/aes_cbc.h"

namespace qm73 {

using CipherKeyBytes = AesKeyBytes;
using InitVector = AesBlock;
using CipherKey = AesCbcKey;

// The key as the settings tool stores it: 32 hexadecimal digits. Any other length is
// refused with a message that says what is expected (never what was given).
std::expected<CipherKeyBytes, std::string> parseCipherKey(std::string_view hexDigits);

// 16 bytes from the platform's cryptographically secure generator.
std::expected<InitVector, std::string> freshInitVector();

}  // namespace qm73
