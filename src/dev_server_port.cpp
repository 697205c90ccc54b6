/*
 * Takes the port from the environment, falling back to the default when unset or empty.
 */
#include "dev_server_port.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace qm73 {

std::expected<int, std::string> devServerPort() {
  const char* text = std::getenv("QM73_DEVSERVER_PORT");
  if (!text || !*text) return kDefaultDevServerPort;
  const std::string_view digits(text);
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // from_chars stops at the first character it cannot use: "80a" parses as 80, and only the end
  // check refuses it.
  if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
    return std::unexpected(std::string("QM73_DEVSERVER_PORT must be a port number from 1 to 65535"));
  }
  return port;
}

}  // namespace qm73
