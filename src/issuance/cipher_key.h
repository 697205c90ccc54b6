#pragma once
// AES-128-CBC with PKCS#7 padding for request bodies, through OpenSSL.

#include <openssl/evp.h>

#include <array>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm73 {

inline constexpr std::size_t kAesBlockSize = 16;
using CipherKeyBytes = std::array<unsigned char, 16>;
using InitVector = std::array<unsigned char, kAesBlockSize>;
using Bytes = std::vector<unsigned char>;

// The key as the settings tool stores it: 32 hexadecimal digits. Any other length is
// refused with a message that says what is expected (never what was given).
std::expected<CipherKeyBytes, std::string> parseCipherKey(std::string_view hexDigits);

// 16 bytes from OpenSSL's cryptographically secure generator.
std::expected<InitVector, std::string> freshInitVector();

// The description of OpenSSL's latest error on this thread, after what failed.
std::string cryptoFailure(std::string_view what);

// A prepared key: an encryption-only AES-128-CBC context made once from the key bytes.
// The bytes are not kept anywhere else and cannot be read back out.
class CipherKey {
 public:
  static std::expected<CipherKey, std::string> prepare(const CipherKeyBytes& key);

  // PKCS#7-padded ciphertext of plain: 16 × (⌊size / 16⌋ + 1) bytes. Safe to call from
  // several threads at once: each call works on its own copy of the context.
  std::expected<Bytes, std::string> encrypt(const InitVector& iv, std::span<const unsigned char> plain) const;

 private:
  struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
  };
  using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;
  explicit CipherKey(Context prepared) : prepared_(std::move(prepared)) {}

  Context prepared_;
};

}  // namespace qm73
