/*
 * Reads the port strictly: the number must use up the whole text and lie in range, so 8101x, an
 * empty text and 70000 all give -1.
 */
#include "port_argument.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace qm73::standin {

int portFromArguments(int argc, char** argv, int defaultPort) {
  if (argc == 1) return defaultPort;
  if (argc != 3 || std::strcmp(argv[1], "--port") != 0) return -1;
  const std::string_view digits(argv[2]);
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) return -1;
  return port;
}

}  // namespace qm73::standin
