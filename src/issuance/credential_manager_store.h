#pragma once
// Secrets in the Windows Credential Manager, one generic credential per secret under the
// application identifier, kept by the system for the user who stored it.

#include "issuance/secret_store.h"

namespace qm73 {

class CredentialManagerStore final : public SecretStore {
 public:
  std::expected<std::optional<std::string>, std::string> read(std::string_view name) const override;
  std::expected<void, std::string> write(std::string_view name, std::string_view value) override;
  std::expected<void, std::string> clear(std::string_view name) override;
  std::expected<std::optional<std::filesystem::path>, std::string> startAgain() override;
  std::string describe() const override;
};

}  // namespace qm73
