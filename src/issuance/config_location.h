#pragma once
// Where a counter's configuration lives: the per-user configuration folder of the
// application identifier, or the directory QM73_DEALER_CONFIG_DIR names (tests, demo).

#include <expected>
#include <filesystem>
#include <string>

namespace qm73 {

inline constexpr const char* kApplicationId = "com.qm73.dealer";

struct ConfigLocation {
  std::filesystem::path directory;
  // True when QM73_DEALER_CONFIG_DIR chose the directory. Such a directory is
  // self-contained: its secrets stay in it too, never in the user's keyring.
  bool chosenByEnvironment = false;
};

// QM73_DEALER_CONFIG_DIR, else com.qm73.dealer in the platform's per-user configuration
// folder (userConfigBase). Does not create anything.
std::expected<ConfigLocation, std::string> userConfigLocation();

// The platform's per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config on
// Linux; %APPDATA% on Windows.
std::expected<std::filesystem::path, std::string> userConfigBase();

// A path in the UTF-8 of every text, whatever the platform's own encoding of paths.
std::string utf8Path(const std::filesystem::path& path);

// Creates the directory (and its parents) when missing; a new one is private to the user.
std::expected<void, std::string> ensureConfigDirectory(const std::filesystem::path& directory);

}  // namespace qm73
