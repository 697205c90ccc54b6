#pragma once
// The counter's secrets: the cipher key shared with the issuing service and the
// operator's credential. They live in the user's secret store and nowhere else.

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "issuance/config_location.h"

namespace qm73 {

inline constexpr std::string_view kApiCipherKeyName = "apiCipherKey";  // 32 hexadecimal digits
inline constexpr std::string_view kAccessTokenName = "access_token";

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // No value when the secret is not set.
  virtual std::expected<std::optional<std::string>, std::string> read(std::string_view name) const = 0;
  virtual std::expected<void, std::string> write(std::string_view name, std::string_view value) = 0;
  // Clearing a secret that is not set succeeds.
  virtual std::expected<void, std::string> clear(std::string_view name) = 0;
  // Starts again with no secret set, the way out of secrets that cannot be read: a file
  // store moves its file aside (setDamagedFileAside), a keyring forgets the counter's
  // secrets. Answers where a file went, if one was moved.
  virtual std::expected<std::optional<std::filesystem::path>, std::string> startAgain() = 0;
  // Where the secrets are kept, for the settings tool; never a secret itself.
  virtual std::string describe() const = 0;
};

// What a keyring's startAgain does: clears every secret of the counter's.
std::expected<std::optional<std::filesystem::path>, std::string> forgetSecrets(SecretStore& store);

// The user's keyring when there is one; otherwise, and always for a directory chosen by
// QM73_DEALER_CONFIG_DIR, a file in the config directory that only the user can read.
std::unique_ptr<SecretStore> openSecretStore(const ConfigLocation& location);

// The platform's keyring for the user: the Secret Service when one answers on the session
// bus (Linux), the Credential Manager (Windows). None when there is no such service.
std::unique_ptr<SecretStore> openUserKeyring();

}  // namespace qm73
