/*
 * Reads the configuration at each call and makes a new client from it, passing a failure back as
 * text.
 */
#include "issuance/open_api_client.h"

#include "issuance/config_location.h"
#include "issuance/secret_store.h"
#include "issuance/service_settings.h"
#include "issuance/setting_labels.h"

namespace qm73 {

std::expected<std::shared_ptr<ApiClient>, std::string> openApiClient() {
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(location.error());
  const auto settings = loadServiceSettings(location->directory);
  if (!settings) return std::unexpected(settings.error() + "，請到「設定」處理");
  // loadServiceSettings accepts an address that is not set, so the empty case is caught here.
  if (settings->apiUrl.empty()) {
    return std::unexpected("尚未設定" + std::string(settingLabel(kApiUrlName)) + "，請到「設定」輸入");
  }
  return std::make_shared<ApiClient>(settings->apiUrl, openSecretStore(*location));
}

}  // namespace qm73
