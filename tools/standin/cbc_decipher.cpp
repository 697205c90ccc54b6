/*
 * Undoes the encryption of a request body: the first block is the IV, the rest is decrypted with
 * the prepared key, and a failure comes back as an error text.
 */
#include "cbc_decipher.h"

#include <algorithm>

namespace qm73::standin {

std::expected<std::string, std::string> decipherBody(const CipherKeyBytes& key, std::string_view body) {
  // Padding fills even an empty text to one block, so with the IV 32 bytes is the least; 40 is no
  // whole number of blocks.
  if (body.size() < 2 * kAesBlockSize || body.size() % kAesBlockSize != 0) {
    return std::unexpected(std::string("body is not an IV followed by whole cipher blocks"));
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
  InitVector iv{};
  std::copy_n(bytes, kAesBlockSize, iv.begin());
  const auto prepared = CipherKey::prepare(key);
  const auto plain = prepared ? prepared->decrypt(iv, {bytes + kAesBlockSize, body.size() - kAesBlockSize})
                              : std::expected<Bytes, std::string>(std::unexpected(prepared.error()));
  if (!plain) return std::unexpected(std::string("body does not decipher under the agreed key"));
  return std::string(plain->begin(), plain->end());
}

}  // namespace qm73::standin
