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

struct Connection {
  explicit Connection(socket_t socket) : sock(socket) {}
  const socket_t sock;
  std::atomic<bool> waitingOnPeer = false;
  std::atomic<bool> dropped = false;  // told to give way: its socket is cut
};

class ConnectionRoster {
 public:
  // A connection enters before its first read and leaves before its socket closes, so
  // the roster never cuts a socket that is gone.
  void enter(Connection& connection);
  void leave(Connection& connection);

  // Cuts the connection that came first among those waiting on their peer; false when
  // none waits.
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
