/*
 * Builds a client by finding the config directory, then loading its settings, then opening the
 * secret store for that same location; the first failing step's message is returned.
 */
#include "issuance/open_api_client.h"

#include "issuance/config_location.h"
#include "issuance/secret_store.h"
#include "issuance/service_settings.h"

namespace qm73 {

std::expected<std::shared_ptr<ApiClient>, std::string> openApiClient() {
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(location.error());
  const auto settings = loadServiceSettings(location->directory);
  if (!settings) return std::unexpected(settings.error());
  return std::make_shared<ApiClient>(settings->apiUrl, openSecretStore(*location));
}

}  // namespace qm73
