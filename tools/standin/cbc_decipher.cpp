#include "cbc_decipher.h"

#include <openssl/evp.h>

#include <memory>

namespace qm73::standin {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::expected<std::string, std::string> decipherBody(const CipherKeyBytes& key, std::string_view body) {
  if (body.size() < 2 * kAesBlockSize || body.size() % kAesBlockSize != 0) {
    return std::unexpected(std::string("body is not an IV followed by whole cipher blocks"));
  }
  const std::string_view iv = body.substr(0, kAesBlockSize);
  const std::string_view cipher = body.substr(kAesBlockSize);
  const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  std::string plain(cipher.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  int written = 0;
  int finalWritten = 0;
  if (!context || EVP_DecryptInit_ex2(context.get(), EVP_aes_128_cbc(), key.data(), bytesOf(iv), nullptr) != 1 ||
      EVP_DecryptUpdate(context.get(), out, &written, bytesOf(cipher), static_cast<int>(cipher.size())) != 1 ||
      EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::unexpected(std::string("body does not decipher under the agreed key"));
  }
  plain.resize(static_cast<std::size_t>(written + finalWritten));
  return plain;
}

}  // namespace qm73::standin
