/*
 * Carries the library's reads and writes over a non-blocking socket, with waitOnPeer() as the one
 * place where a worker waits. Reads are served from a block buffer, refilled when empty, under one
 * deadline and one byte budget for the whole request. Writes share a second deadline that starts
 * with the answer. During a wait the connection is marked as waiting, which lets the roster cut
 * it.
 */
#include "peer_stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qm73::loopback {
namespace {

// How often a wait looks up from the socket to see whether it must give way, where
// cutting the socket does not wake it by itself.
constexpr std::chrono::milliseconds kWaitSlice{100};

// The numeric address and port of a socket's end, as the library reports them.
void addressOf(socket_t sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  // On failure ip and port keep the values the caller passed in.
  if ((peer ? ::getpeername(sock, raw, &length) : ::getsockname(sock, raw, &length)) != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (::getnameinfo(raw, length, host.data(), static_cast<socklen_t>(host.size()), service.data(),
                    static_cast<socklen_t>(service.size()), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host.data();
  port = std::atoi(service.data());
}

}  // namespace

PeerStream::PeerStream(Connection& connection, const ConnectionRoster& roster, const StreamBounds& bounds)
    : connection_(connection),
      roster_(roster),
      bounds_(bounds),
      requestDeadline_(Clock::now() + bounds.requestTime),
      requestBytesLeft_(bounds.requestBytes) {}

// Bytes already read ahead count as readable, since the socket itself may have nothing more to
// deliver.
bool PeerStream::is_readable() const { return bufferStart_ < bufferEnd_ || waitOnPeer(false, requestDeadline_); }

bool PeerStream::is_writable() const { return waitOnPeer(true, answerDeadline()); }

ssize_t PeerStream::read(char* ptr, size_t size) {
  while (bufferStart_ == bufferEnd_) {
    if (requestBytesLeft_ == 0 || !waitOnPeer(false, requestDeadline_)) return -1;
    // With 5000 bytes of budget left, one receive takes at most 4096 and the next at most 904;
    // after that, read() fails once the buffer is empty.
    const auto received = receiveFrom(connection_.sock, buffer_.data(), std::min(buffer_.size(), requestBytesLeft_));
    if (received == kWouldBlock) continue;
    if (received <= 0) return received;
    requestBytesLeft_ -= static_cast<std::size_t>(received);
    bufferStart_ = 0;
    bufferEnd_ = static_cast<std::size_t>(received);
  }
  const std::size_t count = std::min(size, bufferEnd_ - bufferStart_);
  std::memcpy(ptr, buffer_.data() + bufferStart_, count);
  bufferStart_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t PeerStream::write(const char* ptr, size_t size) {
  for (;;) {
    if (!waitOnPeer(true, answerDeadline())) return -1;
    const auto sent = sendTo(connection_.sock, ptr, size);
    // A send may take only part of the bytes, and the caller gets that count; when it would block,
    // the wait resumes under the same deadline.
    if (sent != kWouldBlock) return sent;
  }
}

void PeerStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  addressOf(connection_.sock, true, ip, port);
}

void PeerStream::get_local_ip_and_port(std::string& ip, int& port) const {
  addressOf(connection_.sock, false, ip, port);
}

socket_t PeerStream::socket() const { return connection_.sock; }

void PeerStream::drain(std::chrono::milliseconds linger) {
  // The deadline covers the whole drain, so a peer that keeps sending cannot prolong it.
  const auto deadline = Clock::now() + linger;
  while (waitOnPeer(false, deadline)) {
    const auto received = receiveFrom(connection_.sock, buffer_.data(), buffer_.size());
    if (received != kWouldBlock && received <= 0) return;
  }
}

bool PeerStream::waitOnPeer(bool forWriting, Clock::time_point deadline) const {
  connection_.waitingOnPeer = true;
  bool ready = false;
  for (;;) {
    // Rounding up keeps a last fraction of a millisecond from counting as no time left: 0.3 ms
    // becomes 1 ms.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (roster_.givesWay(connection_) || left.count() <= 0) break;
    const auto wait = waitOnSocket(connection_.sock, forWriting, std::min(left, kWaitSlice));
    if (wait == SocketWait::timedOut) continue;
    ready = wait == SocketWait::ready;
    break;
  }
  connection_.waitingOnPeer = false;
  return ready;
}

PeerStream::Clock::time_point PeerStream::answerDeadline() const {
  // Fixed at the first call, so time spent before the answer starts is not charged to it.
  if (!answerDeadline_) answerDeadline_ = Clock::now() + bounds_.answerTime;
  return *answerDeadline_;
}

}  // namespace qm73::loopback
