/*
 * Supplies random bytes and memory wiping through OpenSSL; RAND_bytes takes an int length, so
 * longer requests are refused before the cast.
 */
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <climits>

#include "platform/secure_bytes.h"

namespace qm73 {

std::expected<void, std::string> fillSecureRandom(std::span<unsigned char> out) {
  if (out.size() > static_cast<std::size_t>(INT_MAX) || RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    return std::unexpected(std::string("無法產生安全亂數"));
  }
  return {};
}

void secureWipe(void* data, std::size_t size) noexcept { OPENSSL_cleanse(data, size); }

}  // namespace qm73
