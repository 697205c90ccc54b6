// The development server: the interface and its commands over HTTP on 127.0.0.1, for
// browsers, end-to-end tests and debugging the views.
//
// QM73_DEVSERVER_PORT chooses the port (default 8100).

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app_commands.h"
#include "bridge/serial_task_queue.h"
#include "dev_server.h"

namespace {

constexpr int kDefaultPort = 8100;

int portFromEnvironment() {
  const char* text = std::getenv("QM73_DEVSERVER_PORT");
  if (!text || !*text) return kDefaultPort;
  const std::string_view digits(text);
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) return -1;
  return port;
}

}  // namespace

int main() {
  const int port = portFromEnvironment();
  if (port < 0) {
    std::cerr << "QM73_DEVSERVER_PORT must be a port number from 1 to 65535\n";
    return 2;
  }
  qm73::SerialTaskQueue ui;
  qm73::TemporaryDocuments documents;  // before the commands, whose screens publish into it
  qm73::CommandTable commands;
  const qm73::AssetStore assets;
  qm73::registerAppCommands(commands, ui, documents, assets);
  qm73::DevServer server(commands, ui, assets, documents);
  if (!server.bind(port)) {
    std::cerr << "cannot listen on 127.0.0.1:" << port << " (is another server running there?)\n";
    return 1;
  }
  std::cout << "development server: http://127.0.0.1:" << server.port() << "/" << std::endl;
  server.serve();
  return 0;
}
