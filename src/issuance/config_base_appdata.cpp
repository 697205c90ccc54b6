#include "issuance/config_location.h"
#include "platform/environment.h"

namespace qm73 {

// The roaming application data folder: what a counter's user sets up follows the user,
// like the secrets in the Credential Manager.
std::expected<std::filesystem::path, std::string> userConfigBase() {
  if (auto appData = environmentPath("APPDATA")) return std::move(*appData);
  return std::unexpected("找不到設定目錄：APPDATA 與 QM73_DEALER_CONFIG_DIR 都沒有設定");
}

}  // namespace qm73
