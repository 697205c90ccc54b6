/*
 * Picks $XDG_CONFIG_HOME as it stands, else .config below $HOME: HOME=/home/u gives
 * /home/u/.config.
 */
#include "issuance/config_location.h"
#include "platform/environment.h"

namespace qm73 {

std::expected<std::filesystem::path, std::string> userConfigBase() {
  if (auto xdg = environmentPath("XDG_CONFIG_HOME")) return std::move(*xdg);
  if (auto home = environmentPath("HOME")) return *home / ".config";
  return std::unexpected("找不到設定目錄：HOME 與 QM73_DEALER_CONFIG_DIR 都沒有設定");
}

}  // namespace qm73
