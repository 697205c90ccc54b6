#include "issuance/cipher_key.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>

namespace qm73 {

std::expected<CipherKeyBytes, std::string> parseCipherKey(std::string_view hexDigits) {
  const std::string invalid = "加密金鑰 apiCipherKey 無效：須為 32 個十六進位數字（16 位元組）";
  if (hexDigits.size() != 2 * CipherKeyBytes().size()) return std::unexpected(invalid);
  const std::string text(hexDigits);
  CipherKeyBytes key{};
  std::size_t length = 0;
  if (OPENSSL_hexstr2buf_ex(key.data(), key.size(), &length, text.c_str(), '\0') != 1 || length != key.size()) {
    ERR_clear_error();
    return std::unexpected(invalid);
  }
  return key;
}

std::expected<InitVector, std::string> freshInitVector() {
  InitVector iv{};
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) return std::unexpected(cryptoFailure("無法產生亂數"));
  return iv;
}

std::string cryptoFailure(std::string_view what) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  std::string message = "加密失敗：" + std::string(what);
  if (code != 0) {
    char description[256];
    ERR_error_string_n(code, description, sizeof description);
    message += "（" + std::string(description) + "）";
  }
  return message;
}

std::expected<CipherKey, std::string> CipherKey::prepare(const CipherKeyBytes& key) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context || EVP_EncryptInit_ex2(context.get(), EVP_aes_128_cbc(), key.data(), nullptr, nullptr) != 1) {
    return std::unexpected(cryptoFailure("無法準備加密金鑰"));
  }
  return CipherKey(std::move(context));
}

std::expected<Bytes, std::string> CipherKey::encrypt(const InitVector& iv, std::span<const unsigned char> plain) const {
  if (plain.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) {
    return std::unexpected(std::string("加密失敗：內容過長"));
  }
  Context context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CIPHER_CTX_copy(context.get(), prepared_.get()) != 1 ||
      EVP_EncryptInit_ex2(context.get(), nullptr, nullptr, iv.data(), nullptr) != 1) {
    return std::unexpected(cryptoFailure("無法設定初始向量"));
  }
  Bytes cipher(plain.size() + kAesBlockSize);
  int written = 0;
  int finalWritten = 0;
  if (EVP_EncryptUpdate(context.get(), cipher.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &finalWritten) != 1) {
    return std::unexpected(cryptoFailure("AES-128-CBC 加密"));
  }
  cipher.resize(static_cast<std::size_t>(written + finalWritten));
  return cipher;
}

}  // namespace qm73
