#pragma once
// What a counter still lacks before it can sell, and what of its configuration cannot be
// used: read from its settings file and its secret store, said in one line for the home
// screen with the way to 設定.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "issuance/secret_store.h"

namespace qm73 {

struct CounterSetup {
  std::optional<std::string> settingsProblem;  // why the settings cannot be used
  std::optional<std::string> secretsProblem;   // why the secrets cannot be read
  std::vector<std::string_view> missing;       // names not set, in the order 設定 shows them
  std::vector<std::string_view> unusable;      // names set to what the rules refuse
};

// Reads the settings and both secrets; a secret's value is checked and wiped, never kept.
CounterSetup readCounterSetup(const std::filesystem::path& configDirectory, const SecretStore& secrets);

// The home screen's line: what to put right before a sale, and where; none when nothing
// is missing. Only the first of a damaged settings file, unreadable secrets, and what is
// missing or unusable is said.
std::optional<std::string> setupLine(const CounterSetup& setup);

// setupLine of the counter's configuration as it is now (its config directory and its
// secret store).
std::optional<std::string> configuredSetupLine();

}  // namespace qm73
