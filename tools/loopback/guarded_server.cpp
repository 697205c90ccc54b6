/*
 * Serves one request per connection through a PeerStream, with the connection listed in the roster
 * from before the first read until just before the close.
 */
#include "guarded_server.h"

#include "connection_workers.h"

namespace qm73::loopback {

GuardedServer::GuardedServer(const ConnectionBounds& bounds) : bounds_(bounds) {
  new_task_queue = [this] { return new ConnectionWorkers(bounds_.workers, roster_); };
  // How often the accepting thread looks for connections still without a worker.
  set_idle_interval(std::chrono::milliseconds(100));
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  // The stream's deadlines hold only if receives and sends return at once instead of blocking.
  stopBlocking(sock);
  Connection connection(sock);
  roster_.enter(connection);
  bool answered = false;
  {
    PeerStream stream(connection, roster_, bounds_.stream);
    bool peerClosed = false;
    answered = process_request(stream, /*close_connection=*/true, peerClosed, nullptr);
    endSending(sock);
    stream.drain(bounds_.linger);
  }
  roster_.leave(connection);
  closeSocket(sock);
  return answered;
}

}  // namespace qm73::loopback
