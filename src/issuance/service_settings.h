#pragma once
// The two service addresses: the build's defaults, overridden by the counter's
// configuration file (settings.json in the config directory) where it names them.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm73 {

inline constexpr std::string_view kApiUrlName = "apiUrl";
inline constexpr std::string_view kPrintServiceUrlName = "printServiceUrl";

struct ServiceSettings {
  std::string apiUrl;           // issuing service base address, no trailing "/"
  std::string printServiceUrl;  // print service form handler
};

// The addresses the program was built with (CMake cache variables apiUrl and
// printServiceUrl).
ServiceSettings buildDefaultSettings();

// The settings file of a config directory.
std::filesystem::path serviceSettingsFile(const std::filesystem::path& configDirectory);

// Build defaults with the file's overrides; every address is checked, so a bad one
// fails here with a message naming the setting rather than at the first request.
std::expected<ServiceSettings, std::string> loadServiceSettings(const std::filesystem::path& configDirectory);

// Checks an address for the named setting (apiUrl or printServiceUrl).
std::expected<void, std::string> checkAddressSetting(std::string_view name, std::string_view url);

// Writes or removes one address override, keeping the file's other members.
std::expected<void, std::string> saveAddressSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                                    std::string_view url);
std::expected<void, std::string> clearAddressSetting(const std::filesystem::path& configDirectory,
                                                     std::string_view name);

}  // namespace qm73
