#pragma once
// Serves the compiled-in interface and the command table over HTTP on 127.0.0.1, so the
// interface runs in any browser: GET answers temporary documents first, then by the asset
// lookup rule, and
// POST /bridge/<command> takes the arguments as JSON and answers the command's JSON, or
// an error status with {code, message}.
//
// For the desktop program on Windows, whose browser is not ours alone, every bridge call
// must carry the bridge token (bridge_access.h) besides passing the Host and Origin checks.
// The program opens its browser at /?launch=<code>: that answer, for a code not used
// before, sends the page on to "/#bridge-token=<token>", where the page takes the token
// (a fragment goes to no server); any other launch address is refused.

#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "bridge_access.h"
#include "loopback_server.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qm73 {

// What the Windows program adds to the server; it outlives the server.
struct ProgramAccess {
  BridgeAccess& access;
};

class DevServer {
 public:
  // Commands run on ui, one at a time, exactly as on the desktop host's UI thread.
  DevServer(const CommandTable& commands, UiDispatcher& ui, AssetStore store, TemporaryDocuments& documents,
            std::optional<ProgramAccess> program = std::nullopt);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port); false when the port is taken.
  bool bind(int port);
  int port() const noexcept { return server_.port(); }
  // Serves until stop(); call after bind().
  void serve();
  void stop();

 private:
  void routeRequests();
  // Whether a bridge call may go on: always without a program, else with its token.
  bool admitted(const httplib::Request& req) const;

  const CommandTable& commands_;
  UiDispatcher& ui_;
  AssetStore store_;
  TemporaryDocuments& documents_;
  std::optional<ProgramAccess> program_;
  LoopbackServer server_;
};

}  // namespace qm73
