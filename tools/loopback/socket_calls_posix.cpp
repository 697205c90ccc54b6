#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "socket_calls.h"

namespace qm73::loopback {
namespace {

// No SIGPIPE for a peer that has gone: the send fails instead.
#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

std::ptrdiff_t moved(ssize_t count) {
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return kWouldBlock;
  return count;
}

}  // namespace

SocketWait waitOnSocket(socket_t sock, bool forWriting, std::chrono::milliseconds timeout) {
  pollfd entry{sock, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  const int ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
  if (ready == 0 || (ready < 0 && errno == EINTR)) return SocketWait::timedOut;
  if (ready < 0 || (entry.revents & (POLLERR | POLLNVAL))) return SocketWait::failed;
  return SocketWait::ready;  // POLLHUP too: the read then sees the end
}

void stopBlocking(socket_t sock) { ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK); }

std::ptrdiff_t receiveFrom(socket_t sock, char* buffer, std::size_t size) {
  return moved(::recv(sock, buffer, size, 0));
}

std::ptrdiff_t sendTo(socket_t sock, const char* bytes, std::size_t size) {
  return moved(::send(sock, bytes, size, kSendFlags));
}

void endSending(socket_t sock) { ::shutdown(sock, SHUT_WR); }

void cutSocket(socket_t sock) { ::shutdown(sock, SHUT_RDWR); }

void closeSocket(socket_t sock) { ::close(sock); }

// SO_REUSEADDR on Linux binds over connections in TIME_WAIT but never beside a listening
// socket; SO_REUSEPORT, which the library sets, would let a second server in.
void claimPortAlone(socket_t sock) {
  const int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace qm73::loopback
