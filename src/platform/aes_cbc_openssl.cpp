#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>

#include "platform/aes_cbc.h"
#include "platform/diagnostic_log.h"

namespace qm73 {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// What failed, in words; the description of OpenSSL's latest error on this thread goes to
// the diagnostic log.
std::string cryptoFailure(std::string_view what) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code != 0) {
    char description[256];
    ERR_error_string_n(code, description, sizeof description);
    logDiagnostic(std::string(what) + ": " + description);
  }
  return "加密失敗：" + std::string(what);
}

}  // namespace

// Encryption and decryption contexts made once from the key; each call works on a copy.
struct AesCbcKey::Prepared {
  Context encrypting;
  Context decrypting;
};

void AesCbcKey::PreparedDeleter::operator()(Prepared* prepared) const { delete prepared; }

std::expected<AesCbcKey, std::string> AesCbcKey::prepare(const AesKeyBytes& key) {
  std::unique_ptr<Prepared, PreparedDeleter> prepared(
      new Prepared{Context(EVP_CIPHER_CTX_new()), Context(EVP_CIPHER_CTX_new())});
  // Both allocations are tested first; the short-circuit keeps a null context away from the init
  // calls.
  if (!prepared->encrypting || !prepared->decrypting ||
      EVP_EncryptInit_ex2(prepared->encrypting.get(), EVP_aes_128_cbc(), key.data(), nullptr, nullptr) != 1 ||
      EVP_DecryptInit_ex2(prepared->decrypting.get(), EVP_aes_128_cbc(), key.data(), nullptr, nullptr) != 1) {
    return std::unexpected(cryptoFailure("無法準備加密金鑰"));
  }
  return AesCbcKey(std::move(prepared));
}

namespace {

// One whole CBC pass over input with a copy of the prepared context.
std::expected<Bytes, std::string> runCipher(const EVP_CIPHER_CTX* prepared, bool encrypting, const AesBlock& iv,
                                            std::span<const unsigned char> input, std::string_view what) {
  // EVP lengths are int, and the output may be one block longer than the input.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) {
    return std::unexpected(std::string("加密失敗：內容過長"));
  }
  Context context(EVP_CIPHER_CTX_new());
  // Null for the cipher and key keeps those from the copied context, so only the vector is set.
  // The direction must match the one that context was prepared for.
  if (!context || EVP_CIPHER_CTX_copy(context.get(), prepared) != 1 ||
      EVP_CipherInit_ex2(context.get(), nullptr, nullptr, iv.data(), encrypting ? 1 : 0, nullptr) != 1) {
    return std::unexpected(cryptoFailure("無法設定初始向量"));
  }
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  int finalWritten = 0;
  // Update may hold back bytes that Final completes. Encrypting 20 bytes, Update writes 16 and
  // Final a padded block of 16; decrypting those 32, Update writes 16 and Final the last 4, after
  // checking the padding.
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    return std::unexpected(cryptoFailure(what));
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::expected<Bytes, std::string> AesCbcKey::encrypt(const AesBlock& iv, std::span<const unsigned char> plain) const {
  return runCipher(prepared_->encrypting.get(), true, iv, plain, "AES-128-CBC 加密");
}

std::expected<Bytes, std::string> AesCbcKey::decrypt(const AesBlock& iv, std::span<const unsigned char> cipher) const {
  return runCipher(prepared_->decrypting.get(), false, iv, cipher, "AES-128-CBC 解密");
}

}  // namespace qm73
