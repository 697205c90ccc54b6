#pragma once
// AES-128 in CBC mode with PKCS#7 padding, from the platform's own cryptographic library
// (one source file per platform). The request bodies of the issuing service use it.

#include <array>
#include <cstddef>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qm73 {

inline constexpr std::size_t kAesBlockSize = 16;
using AesKeyBytes = std::array<unsigned char, 16>;
using AesBlock = std::array<unsigned char, kAesBlockSize>;
using Bytes = std::vector<unsigned char>;

// A prepared key. The key bytes are not kept anywhere else and cannot be read back out.
// encrypt and decrypt are safe to call from several threads at once.
class AesCbcKey {
 public:
  static std::expected<AesCbcKey, std::string> prepare(const AesKeyBytes& key);

  // PKCS#7-padded ciphertext of plain: 16 × (⌊size / 16⌋ + 1) bytes.
  std::expected<Bytes, std::string> encrypt(const AesBlock& iv, std::span<const unsigned char> plain) const;
  // The plain text of whole cipher blocks, its padding checked and removed.
  std::expected<Bytes, std::string> decrypt(const AesBlock& iv, std::span<const unsigned char> cipher) const;

 private:
  struct Prepared;
  struct PreparedDeleter {
    void operator()(Prepared* prepared) const;
  };
  explicit AesCbcKey(std::unique_ptr<Prepared, PreparedDeleter> prepared) : prepared_(std::move(prepared)) {}

  std::unique_ptr<Prepared, PreparedDeleter> prepared_;
};

}  // namespace qm73
