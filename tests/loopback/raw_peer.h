#pragma once
// A peer of a loopback server that speaks bytes rather than HTTP, for what a client
// library never sends: a body promised and withheld, a header a byte at a time.

#include <chrono>
#include <string>
#include <string_view>

#include "socket_calls.h"

namespace qm73::testing {

class RawPeer {
 public:
  explicit RawPeer(int port) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ =
        sock_ != INVALID_SOCKET && ::connect(sock_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawPeer() {
    if (sock_ != INVALID_SOCKET) loopback::closeSocket(sock_);
  }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  bool connected() const { return connected_; }

  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const auto sent = loopback::sendTo(sock_, bytes.data(), bytes.size());
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // What the server sends until it ends the connection, waiting at most timeout in all;
  // ended() then says whether it did.
  std::string receiveUntilEnd(std::chrono::milliseconds timeout) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (!ended_) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      const auto wait = loopback::waitOnSocket(sock_, false, left);
      if (wait == loopback::SocketWait::timedOut) break;
      if (wait == loopback::SocketWait::failed) {
        ended_ = true;  // reset
        break;
      }
      const auto count = loopback::receiveFrom(sock_, buffer, sizeof(buffer));
      if (count <= 0) {
        ended_ = true;
      } else {
        received.append(buffer, static_cast<std::size_t>(count));
      }
    }
    return received;
  }
  bool ended() const { return ended_; }

 private:
  socket_t sock_;
  bool connected_ = false;
  bool ended_ = false;
};

}  // namespace qm73::testing
