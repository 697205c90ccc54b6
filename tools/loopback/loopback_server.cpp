#include "loopback_server.h"

#include <httplib.h>

#include <cstdint>
#include <thread>

#include "guarded_server.h"
#include "socket_calls.h"

namespace qm73 {
namespace {

// A page's request arrives whole at once and its answer leaves at once; these are many
// times what that takes, and a fraction of what a slow peer could hold a worker for.
constexpr std::size_t kWorkers = 64;
constexpr std::chrono::seconds kRequestTime{5};
constexpr std::chrono::seconds kAnswerTime{10};
constexpr std::chrono::seconds kLinger{1};
constexpr std::size_t kHeaderBytes = 64 * 1024;
// For a server of the caller's making, which bounds each read and each wait alone.
constexpr time_t kReadTimeoutSeconds = 2;

std::unique_ptr<httplib::Server> guardedServer(std::size_t maxBodyBytes) {
  return std::make_unique<loopback::GuardedServer>(
      loopback::ConnectionBounds{kWorkers, {kRequestTime, kAnswerTime, kHeaderBytes + maxBodyBytes}, kLinger});
}

void writePlainRefusal(httplib::Response& response, const Refusal& refusal) {
  response.status = refusal.status;
  response.set_content(refusal.message, "text/plain; charset=utf-8");
}

}  // namespace

std::optional<Refusal> bodyRefusal(const httplib::Request& request, std::size_t maxBodyBytes) {
  if (request.has_header("Transfer-Encoding")) return Refusal{411, "a request body must come with its length"};
  if (request.has_header("Content-Encoding") && request.get_header_value("Content-Encoding") != "identity") {
    return Refusal{415, "a request body must not be compressed"};
  }
  const auto length = request.get_header_value<std::uint64_t>("Content-Length");
  if (length > maxBodyBytes) {
    return Refusal{413, "the request body is longer than " + std::to_string(maxBodyBytes) + " bytes"};
  }
  return std::nullopt;
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> tlsServer, std::size_t maxBodyBytes)
    : server_(tlsServer ? std::move(tlsServer) : guardedServer(maxBodyBytes)), maxBodyBytes_(maxBodyBytes) {
  // A reply goes out as headers, then body: without this the body waits for the peer's
  // delayed acknowledgement of the headers, some 40 ms on every bridge call and issuance.
  server_->set_tcp_nodelay(true);
  server_->set_socket_options(loopback::claimPortAlone);
  server_->set_payload_max_length(maxBodyBytes);
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(kReadTimeoutSeconds);
  server_->set_read_timeout(kReadTimeoutSeconds);
  guard(nullptr, writePlainRefusal);
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::guard(Gate gate, RefusalWriter writer) {
  auto refused = [gate = std::move(gate), writer = std::move(writer), maxBodyBytes = maxBodyBytes_](
                     const httplib::Request& request, httplib::Response& response) {
    auto refusal = gate ? gate(request) : std::nullopt;
    if (!refusal) refusal = bodyRefusal(request, maxBodyBytes);
    if (refusal) writer(response, *refusal);
    return refusal.has_value();
  };
  // A client that asks before sending its body hears the refusal instead of going on.
  server_->set_expect_100_continue_handler([refused](const httplib::Request& request, httplib::Response& response) {
    return refused(request, response) ? response.status : 100;
  });
  server_->set_pre_routing_handler([refused](const httplib::Request& request, httplib::Response& response) {
    return refused(request, response) ? httplib::Server::HandlerResponse::Handled
                                      : httplib::Server::HandlerResponse::Unhandled;
  });
}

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
