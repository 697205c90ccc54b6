#pragma once
// Serves the compiled-in interface and the command table over HTTP on 127.0.0.1, so the
// interface runs in any browser: GET answers temporary documents first, then by the asset
// lookup rule, and
// POST /bridge/<command> takes the arguments as JSON and answers the command's JSON, or
// an error status with {code, message}.
//
// With a bridge token (the desktop program on Windows, whose browser is not ours alone),
// every bridge call must carry it besides passing the Host and Origin checks. The program
// opens its browser at /?launch=<token>: that answer keeps the token in an HttpOnly,
// SameSite=Strict cookie and sends the page on to "/", so no script and no other site
// ever reads it, and the browser adds it to each of the page's calls.

#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "loopback_server.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qm73 {

class DevServer {
 public:
  // Commands run on ui, one at a time, exactly as on the desktop host's UI thread.
  DevServer(const CommandTable& commands, UiDispatcher& ui, AssetStore store, TemporaryDocuments& documents,
            std::string bridgeToken = {});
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
  std::optional<Refusal> refusal(const httplib::Request& req) const;
  bool carriesBridgeToken(const httplib::Request& req) const;

  const CommandTable& commands_;
  UiDispatcher& ui_;
  AssetStore store_;
  TemporaryDocuments& documents_;
  std::string bridgeToken_;  // empty: none asked for
  LoopbackServer server_;
};

}  // namespace qm73
