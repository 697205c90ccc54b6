#include "origin_guard.h"

#include <array>
#include <string>

namespace qm73 {
namespace {

constexpr std::array<std::string_view, 2> kLoopbackNames{"127.0.0.1", "localhost"};

bool isOwnHost(std::string_view host, int port) {
  const std::string suffix = ":" + std::to_string(port);
  for (const auto name : kLoopbackNames) {
    // The length test leaves no room between name and port: localhostx:8100 starts and ends right
    // but is one character too long.
    if (host.size() == name.size() + suffix.size() && host.starts_with(name) && host.ends_with(suffix)) return true;
  }
  return false;
}

}  // namespace

bool isOwnLoopbackRequest(std::string_view host, std::optional<std::string_view> origin, int port) {
  if (!isOwnHost(host, port)) return false;
  if (!origin) return true;
  constexpr std::string_view kScheme = "http://";
  return origin->starts_with(kScheme) && isOwnHost(origin->substr(kScheme.size()), port);
}

}  // namespace qm73
