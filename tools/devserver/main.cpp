// The development server: the interface and its commands over HTTP on 127.0.0.1, for
// browsers, end-to-end tests and debugging the views.
//
// QM73_DEVSERVER_PORT chooses the port (default 8100).

#include <iostream>

#include "app_commands.h"
#include "bridge/serial_task_queue.h"
#include "dev_server.h"
#include "dev_server_port.h"

int main() {
  const auto port = qm73::devServerPort();
  if (!port) {
    std::cerr << port.error() << "\n";
    return 2;
  }
  qm73::SerialTaskQueue ui;
  qm73::TemporaryDocuments documents;  // before the commands, whose screens publish into it
  qm73::CommandTable commands;
  const qm73::AssetStore assets;
  qm73::registerAppCommands(commands, ui, documents, assets, qm73::kDevServerJournalFile);
  qm73::DevServer server(commands, ui, assets, documents);
  if (!server.bind(*port)) {
    std::cerr << "cannot listen on 127.0.0.1:" << *port << " (is another server running there?)\n";
    return 1;
  }
  std::cout << "development server: http://127.0.0.1:" << server.port() << "/" << std::endl;
  server.serve();
  return 0;
}
