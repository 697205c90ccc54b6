/*
 * Works out which directory holds the configuration and, as a separate step, creates it. Finding
 * the location touches no directory, so ensureConfigDirectory has to run before a file can be
 * written into a missing one.
 */
#include "issuance/config_location.h"

#include <system_error>

#include "platform/diagnostic_log.h"
#include "platform/environment.h"

namespace qm73 {

std::expected<ConfigLocation, std::string> userConfigLocation() {
  // The chosen directory is used as it stands: kApplicationId is appended only to the platform's
  // folder.
  if (auto chosen = environmentPath("QM73_DEALER_CONFIG_DIR")) return ConfigLocation{std::move(*chosen), true};
  const auto base = userConfigBase();
  if (!base) return std::unexpected(base.error());
  return ConfigLocation{*base / kApplicationId, false};
}

std::string utf8Path(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return {text.begin(), text.end()};
}

std::expected<void, std::string> ensureConfigDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  // An existing directory returns here with its permissions untouched; the owner-only step below
  // is for a new one.
  if (std::filesystem::is_directory(directory, error)) return {};
  std::filesystem::create_directories(directory, error);
  if (error) {
    logDiagnostic("cannot create " + utf8Path(directory) + ": " + error.message());
    return std::unexpected("無法建立設定目錄 " + utf8Path(directory));
  }
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
  if (error) {
    logDiagnostic("cannot make " + utf8Path(directory) + " private: " + error.message());
    return std::unexpected("無法設定目錄權限 " + utf8Path(directory));
  }
  return {};
}

}  // namespace qm73
