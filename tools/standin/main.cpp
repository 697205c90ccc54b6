// The issuing service's stand-in for the demo run: it takes the agreed key and the
// operator credential from the same config directory the program uses
// (QM73_DEALER_CONFIG_DIR), listens on 127.0.0.1 and prints its base address, then a
// line "received: " and the deciphered request (or its method and path) per request, so
// that a test can count what reached the service.
//
//   qm73-issuing-standin [--port N]     (default 8101, the build's default apiUrl)

#include <iostream>
#include <string_view>

#include "issuance/config_location.h"
#include "issuance/secret_store.h"
#include "issuing_standin.h"
#include "platform/secure_bytes.h"
#include "port_argument.h"

namespace {

constexpr int kDefaultPort = 8101;

std::expected<qm73::standin::Credentials, std::string> credentialsFromConfig() {
  const auto location = qm73::userConfigLocation();
  if (!location) return std::unexpected(location.error());
  const auto secrets = qm73::openSecretStore(*location);
  auto key = secrets->read(qm73::kApiCipherKeyName);
  if (!key) return std::unexpected(key.error());
  if (!*key) return std::unexpected("apiCipherKey is not set in " + secrets->describe());
  const auto bytes = qm73::parseCipherKey(**key);
  qm73::secureWipe((*key)->data(), (*key)->size());
  if (!bytes) return std::unexpected(bytes.error());
  auto token = secrets->read(qm73::kAccessTokenName);
  if (!token) return std::unexpected(token.error());
  return qm73::standin::Credentials{*bytes, std::move(*token)};
}

}  // namespace

int main(int argc, char** argv) {
  const int port = qm73::standin::portFromArguments(argc, argv, kDefaultPort);
  if (port < 0) {
    std::cerr << "usage: qm73-issuing-standin [--port N]   (N from 1 to 65535)\n";
    return 2;
  }
  auto credentials = credentialsFromConfig();
  if (!credentials) {
    std::cerr << "issuing stand-in: " << credentials.error() << "\n";
    return 1;
  }
  qm73::standin::IssuingStandin standin(std::move(*credentials));
  if (!standin.bind(port)) {
    std::cerr << "cannot listen on 127.0.0.1:" << port << " (is another server running there?)\n";
    return 1;
  }
  standin.observe([](const qm73::standin::ReceivedRequest& request) {
    std::cout << "received: " << request.jsonText.value_or(request.method + " " + request.path) << std::endl;
  });
  std::cout << "issuing stand-in: http://127.0.0.1:" << standin.port() << qm73::standin::kBasePath << std::endl;
  standin.serve();
  return 0;
}
