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
// (a fragment goes to no server); any other launch address is refused. The page then says
// it is open on POST /page/alive and that it goes on POST /page/gone, both with the token
// and the page's own id in the kPageHeader header; the server notes them in the program's
// PagePresence, on the UI thread.

#include <optional>
#include <string>

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "bridge_access.h"
#include "loopback_server.h"
#include "page_presence.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qm73 {

inline constexpr const char* kPageHeader = "QM73-Page";

// What the Windows program adds to the server; both outlive it, and presence is touched
// on the UI thread only.
struct ProgramAccess {
  BridgeAccess& access;
  PagePresence& presence;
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
  void routePagePresence();
  std::optional<Refusal> refusal(const httplib::Request& req) const;
  // Whether a bridge or page call may go on: always without a program, else with its token.
  bool admitted(const httplib::Request& req) const;

  const CommandTable& commands_;
  UiDispatcher& ui_;
  AssetStore store_;
  TemporaryDocuments& documents_;
  std::optional<ProgramAccess> program_;
  LoopbackServer server_;
};

}  // namespace qm73
