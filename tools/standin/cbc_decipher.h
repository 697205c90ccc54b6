#pragma once
// The issuing service's side of the enciphered body: split off the IV, decipher, unpad.

#include <expected>
#include <string>
#include <string_view>

#include "issuance/cipher_key.h"

namespace qm73::standin {

// The plain text of an IV-prefixed AES-128-CBC/PKCS#7 body, or why it is not one.
std::expected<std::string, std::string> decipherBody(const CipherKeyBytes& key, std::string_view body);

}  // namespace qm73::standin
