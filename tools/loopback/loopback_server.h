#pragma once
// An HTTP server of the development tools on 127.0.0.1: binding, serving on the caller's
// thread, and stopping from any thread. A stop that comes before the server has started
// accepting is not lost: serve() then returns at once, or the stop waits until it accepts.
//
// Every local account can reach 127.0.0.1, so the server holds against its peers: the
// port is its alone (a second server cannot bind it), a request is refused before its
// body is read when the gate or the body's bounds say no, and a plain server bounds its
// connections (guarded_server.h) so that slow or idle peers cannot hold back the rest.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qm73 {

// A request refused before its body: the HTTP status and why.
struct Refusal {
  int status;
  std::string message;
};

// The largest body a stand-in takes; the development server takes only a bridge call's.
inline constexpr std::size_t kLoopbackBodyBytes = 8 * 1024 * 1024;

class LoopbackServer {
 public:
  using Gate = std::function<std::optional<Refusal>(const httplib::Request&)>;
  using RefusalWriter = std::function<void(httplib::Response&, const Refusal&)>;

  // Without a server, a plain one with bounded connections; with one of the caller's
  // making (a TLS server), that one with the library's own connection handling under
  // short timeouts, one request per connection. Bodies are of at most maxBodyBytes.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> tlsServer = nullptr,
                          std::size_t maxBodyBytes = kLoopbackBodyBytes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& routes() { return *server_; }

  // Each request, once its headers are read and before any byte of its body, passes the
  // gate and then the body's bounds (a length given, no transfer or content coding, at
  // most the largest body); a refused one is answered by writer and read no further. By
  // default only the body's bounds apply and a refusal is answered as plain text.
  void guard(Gate gate, RefusalWriter writer);

  // Binds 127.0.0.1:port (0 picks a free port); false when the port is taken or the
  // server could not be set up (a TLS server without a usable certificate).
  bool bind(int port);
  int port() const noexcept { return port_; }
  // Serves until stop(); call after bind().
  void serve();
  void stop();

 private:
  std::unique_ptr<httplib::Server> server_;
  const std::size_t maxBodyBytes_;
  int port_ = 0;
  std::mutex mutex_;
  bool stopRequested_ = false;
  bool serving_ = false;
};

// Why a request's body is refused before it is read, or nothing.
std::optional<Refusal> bodyRefusal(const httplib::Request& request, std::size_t maxBodyBytes);

}  // namespace qm73
