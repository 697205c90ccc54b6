#pragma once
// The connections a loopback server is serving, in the order they came. A connection
// counts as waiting while it waits on its peer (for the request's bytes, or for room to
// send the answer); one busy with its request (a command, a held screen.await) does not.
// When every worker is taken, the one that has waited longest on its peer gives way: a
// page's call arrives whole at once, so what gives way is a peer that sends slowly or
// not at all.

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>

#include "socket_calls.h"

namespace qm73::loopback {

// How long a new connection is let be before it may be cut: a client connects, then
// sends its request, and on a busy PC the two can lie this far apart. A page's call is
// then read at once; a peer that is still waiting after this is slow.
inline constexpr std::chrono::milliseconds kFirstBytesTime{100};

struct Connection {
  explicit Connection(socket_t socket) : sock(socket), started(std::chrono::steady_clock::now()) {}
  const socket_t sock;
  const std::chrono::steady_clock::time_point started;
  std::atomic<bool> waitingOnPeer = false;
  std::atomic<bool> dropped = false;  // told to give way: its socket is cut
};

class ConnectionRoster {
 public:
  // A connection enters before its first read and leaves before its socket closes, so
  // the roster never cuts a socket that is gone.
  void enter(Connection& connection);
  void leave(Connection& connection);

  // Cuts the connection that came first among those waiting on their peer, of those that
  // have had their chance to send (kFirstBytesTime); false when none is left.
  bool dropLongestWaiting();
  // How many dropped connections have not yet left.
  std::size_t givingWay() const;

  // Whether a connection should stop waiting: it was dropped, or the server is stopping.
  bool givesWay(const Connection& connection) const;

  // While the server stops: every connection waiting now or later gives way.
  void closeAll();
  // As serving starts again.
  void reopen();

 private:
  mutable std::mutex mutex_;
  std::list<Connection*> connections_;  // in the order they entered
  std::atomic<bool> closing_ = false;
};

}  // namespace qm73::loopback
