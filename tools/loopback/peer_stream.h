#pragma once
// One connection as the HTTP library reads its request and writes its answer, with the
// bounds of a loopback server: the whole request arrives before its deadline and within
// its byte budget (headers and body together), the whole answer goes out before its own
// deadline, and a wait on the peer ends as soon as the roster says the connection gives
// way. The library's own stream bounds each read alone, so a peer sending a byte now and
// then could hold a worker for hours.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "connection_roster.h"

namespace qm73::loopback {

struct StreamBounds {
  std::chrono::milliseconds requestTime;  // from the connection's start to the request's last byte
  std::chrono::milliseconds answerTime;   // from the answer's first byte to its last
  std::size_t requestBytes;               // the request line, headers and body together
};

class PeerStream final : public httplib::Stream {
 public:
  PeerStream(Connection& connection, const ConnectionRoster& roster, const StreamBounds& bounds);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override;

  // After the answer: reads and drops what the peer still sends, for at most linger, so
  // that closing does not reset the connection before the peer has read the answer (it
  // would, with a body left unread, as after a refusal).
  void drain(std::chrono::milliseconds linger);

 private:
  using Clock = std::chrono::steady_clock;
  // Waits on the peer until it is ready, the deadline passes or the connection gives way.
  bool waitOnPeer(bool forWriting, Clock::time_point deadline) const;
  Clock::time_point answerDeadline() const;

  Connection& connection_;
  const ConnectionRoster& roster_;
  const StreamBounds bounds_;
  const Clock::time_point requestDeadline_;
  mutable std::optional<Clock::time_point> answerDeadline_;  // set by the answer's first write
  std::size_t requestBytesLeft_;
  // The library reads headers a byte at a time: the stream reads ahead in blocks.
  std::array<char, 4096> buffer_{};
  std::size_t bufferStart_ = 0;
  std::size_t bufferEnd_ = 0;
};

}  // namespace qm73::loopback
