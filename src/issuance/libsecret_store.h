#pragma once
// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet and the like), under
// the application identifier and the secret's name.

#include "issuance/secret_store.h"

namespace qm73 {

class LibsecretStore final : public SecretStore {
 public:
  std::expected<std::optional<std::string>, std::string> read(std::string_view name) const override;
  std::expected<void, std::string> write(std::string_view name, std::string_view value) override;
  std::expected<void, std::string> clear(std::string_view name) override;
  std::expected<std::optional<std::filesystem::path>, std::string> startAgain() override;
  std::string describe() const override;
};

// True when a Secret Service owns its bus name or can be started on demand. Gives up
// within about a second, and never launches a session bus of its own.
bool secretServiceAvailable();

}  // namespace qm73
