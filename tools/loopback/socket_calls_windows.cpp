#include <winsock2.h>

#include <climits>

#include "socket_calls.h"

namespace qm73::loopback {
namespace {

int clampedSize(std::size_t size) { return size > INT_MAX ? INT_MAX : static_cast<int>(size); }

std::ptrdiff_t moved(int count) {
  if (count == SOCKET_ERROR && ::WSAGetLastError() == WSAEWOULDBLOCK) return kWouldBlock;
  return count;
}

}  // namespace

SocketWait waitOnSocket(socket_t sock, bool forWriting, std::chrono::milliseconds timeout) {
  WSAPOLLFD entry{sock, static_cast<SHORT>(forWriting ? POLLOUT : POLLIN), 0};
  const int ready = ::WSAPoll(&entry, 1, static_cast<INT>(timeout.count()));
  if (ready == 0) return SocketWait::timedOut;
  if (ready < 0 || (entry.revents & (POLLERR | POLLNVAL))) return SocketWait::failed;
  return SocketWait::ready;  // POLLHUP too: the read then sees the end
}

void stopBlocking(socket_t sock) {
  u_long yes = 1;
  // The header defines the command as unsigned, the call takes it signed: the same bits.
  ::ioctlsocket(sock, static_cast<long>(FIONBIO), &yes);
}

std::ptrdiff_t receiveFrom(socket_t sock, char* buffer, std::size_t size) {
  return moved(::recv(sock, buffer, clampedSize(size), 0));
}

std::ptrdiff_t sendTo(socket_t sock, const char* bytes, std::size_t size) {
  return moved(::send(sock, bytes, clampedSize(size), 0));
}

void endSending(socket_t sock) { ::shutdown(sock, SD_SEND); }

void cutSocket(socket_t sock) { ::shutdown(sock, SD_BOTH); }

void closeSocket(socket_t sock) { ::closesocket(sock); }

// On Windows SO_REUSEADDR, which the library sets, lets another socket take the port
// over; SO_EXCLUSIVEADDRUSE keeps every other bind off it while this one listens.
void claimPortAlone(socket_t sock) {
  const BOOL yes = TRUE;
  ::setsockopt(sock, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof(yes));
}

}  // namespace qm73::loopback
