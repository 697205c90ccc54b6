#include "issuance/config_location.h"

#include <cstdlib>
#include <system_error>

namespace qm73 {
namespace {

const char* nonEmptyEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::expected<ConfigLocation, std::string> userConfigLocation() {
  if (const char* chosen = nonEmptyEnvironment("QM73_DEALER_CONFIG_DIR")) {
    return ConfigLocation{std::filesystem::path(chosen), true};
  }
  if (const char* xdg = nonEmptyEnvironment("XDG_CONFIG_HOME")) {
    return ConfigLocation{std::filesystem::path(xdg) / kApplicationId, false};
  }
  if (const char* home = nonEmptyEnvironment("HOME")) {
    return ConfigLocation{std::filesystem::path(home) / ".config" / kApplicationId, false};
  }
  return std::unexpected("找不到設定目錄：HOME 與 QM73_DEALER_CONFIG_DIR 都沒有設定");
}

std::expected<void, std::string> ensureConfigDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  if (std::filesystem::is_directory(directory, error)) return {};
  std::filesystem::create_directories(directory, error);
  if (error) return std::unexpected("無法建立設定目錄 " + directory.string() + "：" + error.message());
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
  if (error) return std::unexpected("無法設定目錄權限 " + directory.string() + "：" + error.message());
  return {};
}

}  // namespace qm73
