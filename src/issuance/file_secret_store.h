#pragma once
// Secrets in one JSON file of the config directory, kept from everyone but the user
// (secret_file_seal.h) and replaced atomically on every change; for a directory chosen by
// QM73_DEALER_CONFIG_DIR and for machines without a keyring.

#include <filesystem>

#include "issuance/secret_store.h"

namespace qm73 {

class FileSecretStore final : public SecretStore {
 public:
  explicit FileSecretStore(std::filesystem::path configDirectory);

  std::expected<std::optional<std::string>, std::string> read(std::string_view name) const override;
  std::expected<void, std::string> write(std::string_view name, std::string_view value) override;
  std::expected<void, std::string> clear(std::string_view name) override;
  std::expected<std::optional<std::filesystem::path>, std::string> startAgain() override;
  std::string describe() const override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path file_;
};

}  // namespace qm73
