#pragma once
// The parts of an address the service settings judge, read by the platform's own URL
// parser (libcurl, WinHTTP), so a setting means what the transport will make of it.

#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // an IPv6 literal without its brackets
};

// No value when url is not an absolute address with a scheme and a host.
std::optional<UrlParts> splitUrl(std::string_view url);

}  // namespace qm73
