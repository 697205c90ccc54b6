#pragma once
// What the operator reads when an exchange with a service failed, the same whichever
// client carried it: the service by its name, the address, and what failed, in words. No
// client's own text and no code: those go to the diagnostic log.

#include <string>
#include <string_view>

#include "issuance/http_transport.h"

namespace qm73 {

// service: the service's name, e.g. "發行服務"; address: the address it was asked at.
std::string httpFailureText(const HttpFailure& failure, std::string_view service, std::string_view address,
                            const HttpLimits& limits);

}  // namespace qm73
