#pragma once
// The few socket calls the loopback server's own connection handling makes, one file per
// platform (socket_calls_posix.cpp, socket_calls_windows.cpp). The HTTP library's header
// brings the platform's socket header and its socket_t.

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace qm73::loopback {

enum class SocketWait { ready, timedOut, failed };

// Waits at most timeout until sock has bytes (or its end) to read, or room to write.
SocketWait waitOnSocket(socket_t sock, bool forWriting, std::chrono::milliseconds timeout);

// Lets every call on sock return at once; waiting is done by waitOnSocket alone, which
// sees the deadlines (a blocking send of a large answer would wait on a peer that does
// not read for as long as the socket's own timeout).
void stopBlocking(socket_t sock);

// Bytes received (0 once the peer has ended) or sent; kWouldBlock when a socket that
// does not block has nothing or no room now; other negatives on failure.
inline constexpr std::ptrdiff_t kWouldBlock = -2;
std::ptrdiff_t receiveFrom(socket_t sock, char* buffer, std::size_t size);
std::ptrdiff_t sendTo(socket_t sock, const char* bytes, std::size_t size);

// Ends this side's sending: the peer reads what was sent, then the end.
void endSending(socket_t sock);
// Ends both directions, so that a thread waiting on sock wakes at once.
void cutSocket(socket_t sock);
void closeSocket(socket_t sock);

// For a listening socket before it binds: no second server may bind its port while it
// listens (the library's default lets two share one), and it may bind again over the
// connections of an earlier run still winding down.
void claimPortAlone(socket_t sock);

}  // namespace qm73::loopback
