#include "loopback_server.h"

#include <httplib.h>

#include <thread>

namespace qm73 {

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
  // A reply goes out as headers, then body: without this the body waits for the peer's
  // delayed acknowledgement of the headers, some 40 ms on every bridge call and issuance.
  server_->set_tcp_nodelay(true);
}

LoopbackServer::~LoopbackServer() = default;

bool LoopbackServer::bind(int port) {
  if (!server_->is_valid()) return false;
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  return port_ > 0;
}

void LoopbackServer::serve() {
  {
    std::lock_guard lock(mutex_);
    if (stopRequested_) return;
    serving_ = true;
  }
  server_->listen_after_bind();
  std::lock_guard lock(mutex_);
  serving_ = false;
}

void LoopbackServer::stop() {
  std::unique_lock lock(mutex_);
  stopRequested_ = true;
  // The library only stops a server that is already accepting; one that is about to
  // would miss the stop and serve on, so wait for it to begin (or to give up).
  while (serving_ && !server_->is_running()) {
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  server_->stop();
}

}  // namespace qm73
