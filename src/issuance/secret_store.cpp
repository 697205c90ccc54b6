/*
 * Chooses where the secrets live and clears them on request.
 */
#include "issuance/secret_store.h"

#include "issuance/file_secret_store.h"

namespace qm73 {

std::expected<std::optional<std::filesystem::path>, std::string> forgetSecrets(SecretStore& store) {
  for (const auto name : {kApiCipherKeyName, kAccessTokenName}) {
    // The first failure ends the loop, so a later secret may still be set.
    if (auto cleared = store.clear(name); !cleared) return std::unexpected(cleared.error());
  }
  // The empty value says that no file was moved.
  return std::optional<std::filesystem::path>();
}

std::unique_ptr<SecretStore> openSecretStore(const ConfigLocation& location) {
  if (!location.chosenByEnvironment) {
    if (auto keyring = openUserKeyring()) return keyring;
  }
  return std::make_unique<FileSecretStore>(location.directory);
}

}  // namespace qm73
