#pragma once
// What the operator reads when an exchange fails, the same whichever transport carried it.

#include <string>
#include <string_view>

#include "issuance/http_transport.h"

namespace qm73 {

enum class HttpTimeout { Connect, Stall, Total };

std::string httpTimeoutText(HttpTimeout which, const HttpLimits& limits);

// The transport's own description of a failure that is not one of the limits.
std::string httpFailureText(std::string_view description);

}  // namespace qm73
