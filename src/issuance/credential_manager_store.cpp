/*
 * Keeps each secret as one generic credential, found again by the target name that targetName
 * builds, so read, write and clear all have to go through it. A failure splits in two: the
 * system's code and message go to the diagnostic log, and the caller gets only the words for the
 * operator. A secret that is not there is no failure: read answers an empty optional and clear
 * succeeds.
 */
#include "issuance/credential_manager_store.h"

// clang-format off
#include <windows.h>
#include <wincred.h>
// clang-format on

#include <memory>

#include "platform/diagnostic_log.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

struct CredentialDeleter {
  void operator()(CREDENTIALW* credential) const { CredFree(credential); }
};

std::wstring targetName(std::string_view name) { return widen(std::string(kApplicationId) + "/" + std::string(name)); }

// What failed, in words; the system's message and code go to the diagnostic log.
std::string failure(const char* what) {
  // Taken before anything else, because a later call, logging included, may overwrite the thread's
  // last error.
  const DWORD code = GetLastError();
  logDiagnostic("Credential Manager " + std::to_string(code) + ": " + systemMessage(code));
  return what;
}

}  // namespace

std::expected<std::optional<std::string>, std::string> CredentialManagerStore::read(std::string_view name) const {
  CREDENTIALW* found = nullptr;
  if (!CredReadW(targetName(name).c_str(), CRED_TYPE_GENERIC, 0, &found)) {
    if (GetLastError() == ERROR_NOT_FOUND) return std::optional<std::string>();
    return std::unexpected(failure("無法讀取認證管理員"));
  }
  const std::unique_ptr<CREDENTIALW, CredentialDeleter> credential(found);
  // The blob is counted bytes with no terminator, so its size sets the length and a NUL inside the
  // value survives.
  return std::optional<std::string>(
      std::string(reinterpret_cast<const char*>(credential->CredentialBlob), credential->CredentialBlobSize));
}

std::expected<void, std::string> CredentialManagerStore::write(std::string_view name, std::string_view value) {
  std::wstring target = targetName(name);
  std::wstring user = widen(kApplicationId);
  // CREDENTIALW takes pointers to non-const data, so target, user and secret are local copies that
  // must live until CredWriteW returns.
  std::string secret(value);
  CREDENTIALW credential{};
  credential.Type = CRED_TYPE_GENERIC;
  credential.TargetName = target.data();
  credential.UserName = user.data();
  credential.CredentialBlobSize = static_cast<DWORD>(secret.size());
  credential.CredentialBlob = reinterpret_cast<BYTE*>(secret.data());
  credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
  const bool stored = CredWriteW(&credential, 0);
  // Wipes the local copy on success and failure alike; unlike a plain memset, the compiler may not
  // drop this call as a dead store.
  SecureZeroMemory(secret.data(), secret.size());
  if (!stored) return std::unexpected(failure("無法寫入認證管理員"));
  return {};
}

std::expected<void, std::string> CredentialManagerStore::clear(std::string_view name) {
  if (CredDeleteW(targetName(name).c_str(), CRED_TYPE_GENERIC, 0) || GetLastError() == ERROR_NOT_FOUND) return {};
  return std::unexpected(failure("無法清除認證管理員的密鑰"));
}

std::expected<std::optional<std::filesystem::path>, std::string> CredentialManagerStore::startAgain() {
  return forgetSecrets(*this);
}

std::string CredentialManagerStore::describe() const { return "Windows 認證管理員"; }

std::unique_ptr<SecretStore> openUserKeyring() { return std::make_unique<CredentialManagerStore>(); }

}  // namespace qm73
