#pragma once
// The plain HTTP server of the loopback tools, with connections it bounds itself: one
// request per connection, each read and answered by the deadlines and budget of a
// PeerStream, on workers that make a waiting peer give way to a new connection
// (ConnectionWorkers). The library's own handling bounds each read alone and gives a
// fixed few workers to whoever comes first, so a few slow peers froze the interface.
//
// One request per connection also means a request refused before its body was read
// leaves nothing behind that could be taken for a next request.

#include <chrono>
#include <cstddef>

#include "connection_roster.h"
#include "peer_stream.h"

namespace qm73::loopback {

struct ConnectionBounds {
  std::size_t workers;  // connections served at once
  StreamBounds stream;
  std::chrono::milliseconds linger;  // how long an answered connection waits for its peer to end
};

class GuardedServer final : public httplib::Server {
 public:
  explicit GuardedServer(const ConnectionBounds& bounds);

 private:
  bool process_and_close_socket(socket_t sock) override;

  const ConnectionBounds bounds_;
  ConnectionRoster roster_;
};

}  // namespace qm73::loopback
