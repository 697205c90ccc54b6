// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <climits>

#include "platform/aes_cbc.h"
#include "platform/bcrypt_status.h"

namespace qm73 {
namespace {

// NTSTATUS is signed: warnings and errors have the top bit set and are negative, while success and
// informational codes are not.
bool succeeded(NTSTATUS status) { return status >= 0; }

struct KeyDeleter {
  void operator()(void* key) const { BCryptDestroyKey(key); }
};
using KeyHandle = std::unique_ptr<void, KeyDeleter>;

// The AES provider in CBC mode, opened once for the process; its handle may be shared by
// threads.
std::expected<BCRYPT_ALG_HANDLE, std::string> aesCbcProvider() {
  // The initialiser runs once even when several threads arrive together, and its outcome, handle
  // or error, is kept for every later call.
  static const auto provider = []() -> std::expected<BCRYPT_ALG_HANDLE, std::string> {
    BCRYPT_ALG_HANDLE handle = nullptr;
    NTSTATUS status = BCryptOpenAlgorithmProvider(&handle, BCRYPT_AES_ALGORITHM, nullptr, 0);
    if (succeeded(status)) {
      // The property is passed as bytes, and sizeof on the literal counts its terminating zero
      // too. The mode is set on the provider before any key is generated, so that the keys take it
      // over.
      auto* mode = reinterpret_cast<PUCHAR>(const_cast<wchar_t*>(BCRYPT_CHAIN_MODE_CBC));
      status = BCryptSetProperty(handle, BCRYPT_CHAINING_MODE, mode, sizeof(BCRYPT_CHAIN_MODE_CBC), 0);
    }
    if (!succeeded(status)) return std::unexpected(bcryptFailure("無法準備加密金鑰", status));
    return handle;
  }();
  return provider;
}

}  // namespace

struct AesCbcKey::Prepared {
  KeyHandle key;
};

// Defined after Prepared is complete, which lets the header hold a unique_ptr to a type it only
// declares.
void AesCbcKey::PreparedDeleter::operator()(Prepared* prepared) const { delete prepared; }

std::expected<AesCbcKey, std::string> AesCbcKey::prepare(const AesKeyBytes& key) {
  const auto provider = aesCbcProvider();
  if (!provider) return std::unexpected(provider.error());
  BCRYPT_KEY_HANDLE handle = nullptr;
  // With no key object buffer given, the library allocates that memory itself and frees it when
  // the key is destroyed.
  const NTSTATUS status = BCryptGenerateSymmetricKey(*provider, &handle, nullptr, 0, const_cast<PUCHAR>(key.data()),
                                                     static_cast<ULONG>(key.size()), 0);
  if (!succeeded(status)) return std::unexpected(bcryptFailure("無法準備加密金鑰", status));
  return AesCbcKey(std::unique_ptr<Prepared, PreparedDeleter>(new Prepared{KeyHandle(handle)}));
}

namespace {

// One whole CBC pass over input with a copy of the prepared key, since a key handle keeps
// chaining state between calls.
std::expected<Bytes, std::string> runCipher(BCRYPT_KEY_HANDLE prepared, bool encrypting, const AesBlock& iv,
                                            std::span<const unsigned char> input, std::string_view what) {
  // Leaves room for one more block, so the output size below still fits a ULONG.
  if (input.size() > static_cast<std::size_t>(ULONG_MAX) - kAesBlockSize) {
    return std::unexpected(std::string("加密失敗：內容過長"));
  }
  BCRYPT_KEY_HANDLE copy = nullptr;
  NTSTATUS status = BCryptDuplicateKey(prepared, &copy, nullptr, 0, 0);
  if (!succeeded(status)) return std::unexpected(bcryptFailure("無法設定初始向量", status));
  // Owns the copy from here on, so every later return destroys it.
  const KeyHandle key(copy);
  // The cipher call overwrites the vector it is given, so it works on a local copy and the
  // caller's iv stays as it was.
  AesBlock chain = iv;
  // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes in give 32 out of
  // the 36 reserved, and 16 in give 32. Decryption writes no more than its input. The resize below
  // trims to the count actually written.
  Bytes output(input.size() + kAesBlockSize);
  ULONG written = 0;
  auto* in = const_cast<PUCHAR>(input.data());
  const auto inSize = static_cast<ULONG>(input.size());
  const auto outSize = static_cast<ULONG>(output.size());
  status = encrypting ? BCryptEncrypt(copy, in, inSize, nullptr, chain.data(), static_cast<ULONG>(chain.size()),
                                      output.data(), outSize, &written, BCRYPT_BLOCK_PADDING)
                      : BCryptDecrypt(copy, in, inSize, nullptr, chain.data(), static_cast<ULONG>(chain.size()),
                                      output.data(), outSize, &written, BCRYPT_BLOCK_PADDING);
  if (!succeeded(status)) return std::unexpected(bcryptFailure(what, status));
  output.resize(written);
  return output;
}

}  // namespace

std::expected<Bytes, std::string> AesCbcKey::encrypt(const AesBlock& iv, std::span<const unsigned char> plain) const {
  return runCipher(prepared_->key.get(), true, iv, plain, "AES-128-CBC 加密");
}

std::expected<Bytes, std::string> AesCbcKey::decrypt(const AesBlock& iv, std::span<const unsigned char> cipher) const {
  return runCipher(prepared_->key.get(), false, iv, cipher, "AES-128-CBC 解密");
}

}  // namespace qm73
