/*
 * Tries the keyring first, unless the environment chose the directory, and falls back to a file
 * store.
 */
#include "issuance/secret_store.h"

#include "issuance/file_secret_store.h"

namespace qm73 {

std::unique_ptr<SecretStore> openSecretStore(const ConfigLocation& location) {
  if (!location.chosenByEnvironment) {
    if (auto keyring = openUserKeyring()) return keyring;
  }
  return std::make_unique<FileSecretStore>(location.directory);
}

}  // namespace qm73
