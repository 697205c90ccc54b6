// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cwchar>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "issuance/http_transport.h"
#include "issuance/winhttp_failure.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

// HINTERNET is a plain void pointer, so a unique_ptr to void with this deleter can own one.
struct InternetCloser {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, InternetCloser>;

// WinHTTP takes its timeouts as int milliseconds, so a limit must stay under about 24.8 days.
int milliseconds(std::chrono::milliseconds limit) { return static_cast<int>(limit.count()); }

using Clock = std::chrono::steady_clock;

// What the exchange has done so far, written by WinHTTP's status callback and the body
// reader, read by the watchdog.
struct Progress {
  // Set once and never cleared: from then on the stall limit applies instead of the connect limit.
  std::atomic<bool> connected = false;
  // Starts at the present, so that a stall is never measured from the clock's zero.
  std::atomic<Clock::rep> lastMoved = Clock::now().time_since_epoch().count();

  void moved() { lastMoved = Clock::now().time_since_epoch().count(); }
  Clock::time_point lastMovedAt() const { return Clock::time_point(Clock::duration(lastMoved.load())); }
};

// Holds the exchange to its limits from outside, the way the Linux transport's progress
// callback does, whatever WinHTTP's own timeouts make of a silent peer: when the owner
// stops or a limit passes, closing the request handle makes the blocked call return at
// once. Closes the handle in any case, once.
class Watchdog {
 public:
  // The limits and progress are held by reference and must outlive the watchdog. It takes over
  // closing the request handle, so nobody else may close it.
  Watchdog(HINTERNET request, const HttpLimits& limits, const Progress& progress, std::stop_token stop)
      : request_(request),
        limits_(limits),
        progress_(progress),
        started_(Clock::now()),
        stop_(std::move(stop)),
        timer_([this] { watch(); }) {}
  ~Watchdog() {
    {
      // Whichever side takes the mutex first closes the handle: if watch() has ended the exchange,
      // ended_ is set and nothing is left to close; otherwise watch() sees finished_ and leaves
      // without closing.
      std::lock_guard lock(mutex_);
      finished_ = true;
      if (!ended_) WinHttpCloseHandle(request_);
    }
    done_.notify_all();
    // Must come after the lock is released, since watch() needs the mutex to wake and see
    // finished_.
    timer_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // The timeout of the limit that ended the exchange, if one did.
  std::optional<HttpFailureKind> timedOut() const {
    std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  // A passed limit or a stop request is noticed up to about this much late.
  static constexpr auto kLook = std::chrono::milliseconds(20);

  // The connect limit counts only before the connection and the stall limit only after it; the
  // total covers both. With limits of 5 s, 10 s and 60 s, an unconnected exchange ends at 5 s, and
  // a connected one after 10 s of silence or at 60 s even while data still flows.
  std::optional<HttpFailureKind> limitPassed(Clock::time_point now) const {
    if (!progress_.connected && now - started_ >= limits_.connect) return HttpFailureKind::connectTimeout;
    if (progress_.connected && now - progress_.lastMovedAt() >= limits_.stall) return HttpFailureKind::stallTimeout;
    if (now - started_ >= limits_.total)
      return progress_.connected ? HttpFailureKind::totalTimeout : HttpFailureKind::connectTimeout;
    return std::nullopt;
  }

  void watch() {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex between looks, so timedOut() and the destructor can get in; each
    // look then runs with it held.
    while (!done_.wait_for(lock, kLook, [this] { return finished_; })) {
      const auto passed = limitPassed(Clock::now());
      if (!passed && !stop_.stop_requested()) continue;
      // Stays empty when only the owner's stop ended the exchange, which lets sendHttpRequest()
      // tell the two apart. When both hold at one look, the limit is what gets reported.
      timedOut_ = passed;
      ended_ = true;
      // Closed with the mutex held; noteProgress() takes no lock, so a callback raised by the
      // closing cannot block on it.
      WinHttpCloseHandle(request_);
      return;
    }
  }

  HINTERNET request_;
  const HttpLimits& limits_;
  const Progress& progress_;
  // The connect and total limits run from here, just before the request is sent.
  const Clock::time_point started_;
  std::stop_token stop_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool ended_ = false;
  std::optional<HttpFailureKind> timedOut_;
  // Declared last, so that the thread starts only after every member watch() reads has been built.
  std::thread timer_;
};

// Every step of the exchange is progress; the connection's is noted apart, to tell a
// server that never answered the call from one that went quiet.
void CALLBACK noteProgress(HINTERNET, DWORD_PTR context, DWORD status, LPVOID, DWORD) {
  // The context is the address open() stored on the request, so the Progress must live until that
  // handle is closed.
  auto& progress = *reinterpret_cast<Progress*>(context);
  if (status == WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER) progress.connected = true;
  progress.moved();
}

std::wstring headerBlock(const std::vector<std::string>& headers) {
  std::string block;
  for (const auto& header : headers) block += header + "\r\n";
  return widen(block);
}

// The announced length, when the response has one.
std::optional<unsigned long long> contentLength(HINTERNET request) {
  // The size is counted in bytes, not characters. A 64-bit length has at most 20 digits, so 32
  // characters hold it; a response without the header, such as a chunked one, fails the query and
  // gives none.
  wchar_t text[32];
  DWORD size = sizeof text;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  return std::wcstoull(text, nullptr, 10);
}

std::expected<std::string, DWORD> readBody(HINTERNET request, Progress& progress) {
  std::string body;
  for (;;) {
    DWORD available = 0;
    // Blocks until some data has come or the body ends; zero bytes available marks the end.
    if (!WinHttpQueryDataAvailable(request, &available)) return std::unexpected(GetLastError());
    if (available == 0) break;
    const std::size_t start = body.size();
    body.resize(start + available);
    DWORD read = 0;
    if (!WinHttpReadData(request, body.data() + start, available, &read)) return std::unexpected(GetLastError());
    // A read may bring less than was available, so the unused tail is cut off. With 100 bytes
    // held, 50 available and 30 read, the body grows to 150 and is trimmed to 130.
    body.resize(start + read);
    progress.moved();
  }
  // A connection that closes before the announced length is a broken answer, not a short one.
  const auto announced = contentLength(request);
  // With 500 bytes announced and 300 received the answer fails as a dropped connection; without an
  // announced length there is nothing to compare.
  if (announced && body.size() < *announced) return std::unexpected(DWORD{ERROR_WINHTTP_CONNECTION_ERROR});
  return body;
}

struct Target {
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring path;
  bool secure = false;
};

std::optional<Target> crack(const std::string& url) {
  const std::wstring wide = widen(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A length of -1 beside a null pointer asks WinHTTP for a pointer into the given text and its
  // real length. Nothing is copied, so wide must stay alive until Target has its own strings.
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (wide.empty() || !WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
  // WinHTTP splits the query off the path: "/a/b?x=1" arrives as "/a/b" and "?x=1" and is joined
  // again here. An address with neither asks for "/".
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  return Target{std::wstring(parts.lpszHostName, parts.dwHostNameLength), parts.nPort, path.empty() ? L"/" : path,
                parts.nScheme == INTERNET_SCHEME_HTTPS};
}

// Members are destroyed in reverse order, so the connection closes before its session. The request
// has already been closed by then, when the watchdog's scope ended.
struct Exchange {
  Internet session;
  Internet connection;
  HINTERNET request = nullptr;  // closed by the watchdog
  Progress progress;
};

std::expected<HttpResponse, DWORD> sendAndReceive(HINTERNET handle, const HttpRequest& request, Progress& progress) {
  const std::wstring headers = headerBlock(request.headers);
  // WinHTTP's parameter is not const, but the call only reads the body.
  void* sent = request.body ? const_cast<char*>(request.body->data()) : WINHTTP_NO_REQUEST_DATA;
  // Passed both as the length sent with the headers and as the total, as the whole body goes out
  // in this one call; it must fit a DWORD.
  const auto size = static_cast<DWORD>(request.body ? request.body->size() : 0);
  if (!WinHttpSendRequest(handle, headers.c_str(), static_cast<DWORD>(headers.size()), sent, size, size, 0) ||
      !WinHttpReceiveResponse(handle, nullptr)) {
    return std::unexpected(GetLastError());
  }
  DWORD status = 0;
  DWORD statusSize = sizeof status;
  // The number flag has WinHTTP write a DWORD instead of text. Every status, 404 or 500 included,
  // is a response here and not a failure; judging it is the caller's part.
  if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                           &status, &statusSize, WINHTTP_NO_HEADER_INDEX)) {
    return std::unexpected(GetLastError());
  }
  auto body = readBody(handle, progress);
  if (!body) return std::unexpected(body.error());
  return HttpResponse{static_cast<long>(status), std::move(*body)};
}

// The session, connection and request for target, its limits set; no request on failure.
void open(Exchange& exchange, const Target& target, const HttpRequest& request) {
  const HttpLimits& limits = request.limits;
  exchange.session.reset(WinHttpOpen(L"qm73_lotto_dealer", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                     WINHTTP_NO_PROXY_BYPASS, 0));
  if (!exchange.session) return;
  // In order: resolve, connect, send, receive. Resolving and connecting each get the connect
  // limit, so together they could take twice as long; the watchdog holds them to it jointly.
  WinHttpSetTimeouts(exchange.session.get(), milliseconds(limits.connect), milliseconds(limits.connect),
                     milliseconds(limits.stall), milliseconds(limits.stall));
  exchange.connection.reset(WinHttpConnect(exchange.session.get(), target.host.c_str(), target.port, 0));
  if (!exchange.connection) return;
  exchange.request =
      WinHttpOpenRequest(exchange.connection.get(), request.body ? L"POST" : L"GET", target.path.c_str(), nullptr,
                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, target.secure ? WINHTTP_FLAG_SECURE : 0);
  if (!exchange.request) return;
  // A redirect comes back to the caller as a plain response with its 3xx status.
  DWORD noRedirects = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  WinHttpSetOption(exchange.request, WINHTTP_OPTION_REDIRECT_POLICY, &noRedirects, sizeof noRedirects);
  // Set before the callback is installed, because noteProgress() uses the context without checking
  // it.
  auto context = reinterpret_cast<DWORD_PTR>(&exchange.progress);
  WinHttpSetOption(exchange.request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
  WinHttpSetStatusCallback(exchange.request, noteProgress, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0);
}

// The failure of an exchange that a limit ended.
HttpFailure timeoutOf(HttpFailureKind limit) { return {limit, "a limit of the exchange passed"}; }

}  // namespace

std::expected<HttpResponse, HttpFailure> sendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  const auto target = crack(request.url);
  if (!target) return std::unexpected(HttpFailure{HttpFailureKind::badAddress, "not an http(s) address"});
  Exchange exchange;
  open(exchange, *target, request);
  // Reads the error of the call that failed in open(), so no other system call may come between.
  if (!exchange.request) return std::unexpected(winHttpFailure(GetLastError()));
  std::expected<HttpResponse, DWORD> result;
  std::optional<HttpFailureKind> timedOut;
  {
    // The scope ends the watchdog before the result is judged: its thread is joined and the
    // request closed while exchange still holds the progress and the parent handles.
    const Watchdog watchdog(exchange.request, request.limits, exchange.progress, stop);
    result = sendAndReceive(exchange.request, request, exchange.progress);
    timedOut = watchdog.timedOut();
  }
  // A complete answer counts even when a limit or a stop came just as it ended.
  if (result) return std::move(*result);
  // Asked before the WinHTTP error, which after a forced close tells only that the handle went
  // away, not why.
  if (timedOut) return std::unexpected(timeoutOf(*timedOut));
  if (stop.stop_requested()) return std::unexpected(HttpFailure{HttpFailureKind::cancelled, "stopped by its owner"});
  // WinHTTP's own timeout can fire before the watchdog's next look; it is sorted by the same rule,
  // by whether the server was reached.
  if (result.error() == ERROR_WINHTTP_TIMEOUT) {
    return std::unexpected(
        timeoutOf(exchange.progress.connected ? HttpFailureKind::stallTimeout : HttpFailureKind::connectTimeout));
  }
  return std::unexpected(winHttpFailure(result.error()));
}

}  // namespace qm73
