// clang-format off
#include <windows.h>
#include <dpapi.h>
// clang-format on

#include <climits>
#include <memory>

#include "issuance/secret_file_seal.h"
#include "platform/diagnostic_log.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

// The data protection calls allocate their output with LocalAlloc, so it must go back through
// LocalFree.
struct LocalDeleter {
  void operator()(BYTE* data) const { LocalFree(data); }
};

// What the data protection calls hand back, wiped before it is freed.
std::string takeBlob(DATA_BLOB& blob) {
  // Ownership is taken before the copy, so the block is freed even if making the string throws.
  const std::unique_ptr<BYTE, LocalDeleter> owned(blob.pbData);
  std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  secureWipe(blob.pbData, blob.cbData);
  return bytes;
}

DATA_BLOB blobOf(std::string_view bytes) {
  // The blob borrows the caller's bytes and must not outlive them. The cast drops const only
  // because the field is not const; the calls just read their input.
  return DATA_BLOB{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

}  // namespace

std::expected<std::string, std::string> sealSecretFile(std::string_view text) {
  // blobOf narrows the size to a DWORD, so a longer text would be cut short without this check.
  if (text.size() > ULONG_MAX) return std::unexpected(std::string("密鑰內容過長"));
  DATA_BLOB in = blobOf(text);
  DATA_BLOB out{};
  // The flag makes the call fail rather than show a prompt.
  if (!CryptProtectData(&in, L"com.qm73.dealer", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    logDiagnostic("CryptProtectData " + std::to_string(GetLastError()));
    return std::unexpected(std::string("無法加密密鑰檔"));
  }
  return takeBlob(out);
}

std::expected<std::string, std::string> unsealSecretFile(std::string_view stored) {
  if (stored.size() > ULONG_MAX) return std::unexpected(std::string("密鑰檔已損壞"));
  DATA_BLOB in = blobOf(stored);
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    logDiagnostic("CryptUnprotectData " + std::to_string(GetLastError()));
    return std::unexpected(std::string("密鑰檔已損壞，或不是本帳號的檔案"));
  }
  return takeBlob(out);
}

}  // namespace qm73
