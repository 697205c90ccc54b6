#pragma once
// Which addresses the program may talk to: HTTPS anywhere, plain HTTP only on this
// machine's loopback (the stand-ins of tests and the demo run).

#include <expected>
#include <string>
#include <string_view>

namespace qm73 {

// An absolute http(s) address with a host; plain HTTP only when the host is "localhost",
// an IPv4 address in 127.0.0.0/8 or the IPv6 address ::1.
std::expected<void, std::string> checkServiceAddress(std::string_view url);

}  // namespace qm73
