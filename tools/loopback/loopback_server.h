#pragma once
// An HTTP server of the development tools on 127.0.0.1: binding, serving on the caller's
// thread, and stopping from any thread. A stop that comes before the server has started
// accepting is not lost: serve() then returns at once, or the stop waits until it accepts.

#include <condition_variable>
#include <memory>
#include <mutex>

namespace httplib {
class Server;
}  // namespace httplib

namespace qm73 {

class LoopbackServer {
 public:
  // server carries the routes (a plain or a TLS server).
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& routes() { return *server_; }

  // Binds 127.0.0.1:port (0 picks a free port); false when the port is taken or the
  // server could not be set up (a TLS server without a usable certificate).
  bool bind(int port);
  int port() const noexcept { return port_; }
  // Serves until stop(); call after bind().
  void serve();
  void stop();

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::mutex mutex_;
  bool stopRequested_ = false;
  bool serving_ = false;
};

}  // namespace qm73
