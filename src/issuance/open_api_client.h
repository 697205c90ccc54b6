#pragma once
// The program's ApiClient, made from the counter's configuration as it is now: the
// issuing service address of the config directory's settings and the user's secret store.

#include <expected>
#include <memory>
#include <string>

#include "issuance/api_client.h"

namespace qm73 {

std::expected<std::shared_ptr<ApiClient>, std::string> openApiClient();

}  // namespace qm73
