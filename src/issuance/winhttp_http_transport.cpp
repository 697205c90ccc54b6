// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "issuance/http_failure_text.h"
#include "issuance/http_transport.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

struct InternetCloser {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, InternetCloser>;

int milliseconds(std::chrono::milliseconds limit) { return static_cast<int>(limit.count()); }

// Ends the exchange from outside when the owner stops or the whole exchange has taken too
// long: closing the request handle makes the blocked call return at once. Closes the
// handle in any case, once.
class Watchdog {
 public:
  Watchdog(HINTERNET request, std::chrono::milliseconds total, std::stop_token stop)
      : request_(request), onStop_(stop, [this] { end(false); }), timer_([this, total] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, total, [this] { return finished_; })) endLocked(true);
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
      if (!ended_) WinHttpCloseHandle(request_);
    }
    done_.notify_all();
    timer_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool timedOut() const {
    std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  void end(bool timedOut) {
    std::lock_guard lock(mutex_);
    endLocked(timedOut);
  }
  void endLocked(bool timedOut) {
    if (ended_ || finished_) return;
    ended_ = true;
    timedOut_ = timedOut;
    WinHttpCloseHandle(request_);
  }

  HINTERNET request_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool ended_ = false;
  bool timedOut_ = false;
  std::stop_callback<std::function<void()>> onStop_;
  std::thread timer_;
};

// Set once the server's address answered, to tell a connection that never came from a
// server that went quiet.
void CALLBACK noteConnected(HINTERNET, DWORD_PTR context, DWORD status, LPVOID, DWORD) {
  if (status == WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER) reinterpret_cast<std::atomic<bool>*>(context)->store(true);
}

std::wstring headerBlock(const std::vector<std::string>& headers) {
  std::string block;
  for (const auto& header : headers) block += header + "\r\n";
  return widen(block);
}

std::expected<std::string, DWORD> readBody(HINTERNET request) {
  std::string body;
  for (;;) {
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request, &available)) return std::unexpected(GetLastError());
    if (available == 0) return body;
    const std::size_t start = body.size();
    body.resize(start + available);
    DWORD read = 0;
    if (!WinHttpReadData(request, body.data() + start, available, &read)) return std::unexpected(GetLastError());
    body.resize(start + read);
  }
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
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (wide.empty() || !WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  return Target{std::wstring(parts.lpszHostName, parts.dwHostNameLength), parts.nPort, path.empty() ? L"/" : path,
                parts.nScheme == INTERNET_SCHEME_HTTPS};
}

struct Exchange {
  Internet session;
  Internet connection;
  HINTERNET request = nullptr;  // closed by the watchdog
  std::atomic<bool> connected = false;
};

std::expected<HttpResponse, DWORD> sendAndReceive(HINTERNET handle, const HttpRequest& request) {
  const std::wstring headers = headerBlock(request.headers);
  void* sent = request.body ? const_cast<char*>(request.body->data()) : WINHTTP_NO_REQUEST_DATA;
  const auto size = static_cast<DWORD>(request.body ? request.body->size() : 0);
  if (!WinHttpSendRequest(handle, headers.c_str(), static_cast<DWORD>(headers.size()), sent, size, size, 0) ||
      !WinHttpReceiveResponse(handle, nullptr)) {
    return std::unexpected(GetLastError());
  }
  DWORD status = 0;
  DWORD statusSize = sizeof status;
  if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                           &status, &statusSize, WINHTTP_NO_HEADER_INDEX)) {
    return std::unexpected(GetLastError());
  }
  auto body = readBody(handle);
  if (!body) return std::unexpected(body.error());
  return HttpResponse{static_cast<long>(status), std::move(*body)};
}

// The session, connection and request for target, its limits set; no request on failure.
void open(Exchange& exchange, const Target& target, const HttpRequest& request) {
  const HttpLimits& limits = request.limits;
  exchange.session.reset(WinHttpOpen(L"qm73_lotto_dealer", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                     WINHTTP_NO_PROXY_BYPASS, 0));
  if (!exchange.session) return;
  WinHttpSetTimeouts(exchange.session.get(), milliseconds(limits.connect), milliseconds(limits.connect),
                     milliseconds(limits.stall), milliseconds(limits.stall));
  exchange.connection.reset(WinHttpConnect(exchange.session.get(), target.host.c_str(), target.port, 0));
  if (!exchange.connection) return;
  exchange.request =
      WinHttpOpenRequest(exchange.connection.get(), request.body ? L"POST" : L"GET", target.path.c_str(), nullptr,
                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, target.secure ? WINHTTP_FLAG_SECURE : 0);
  if (!exchange.request) return;
  DWORD noRedirects = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  WinHttpSetOption(exchange.request, WINHTTP_OPTION_REDIRECT_POLICY, &noRedirects, sizeof noRedirects);
  auto context = reinterpret_cast<DWORD_PTR>(&exchange.connected);
  WinHttpSetOption(exchange.request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
  WinHttpSetStatusCallback(exchange.request, noteConnected, WINHTTP_CALLBACK_FLAG_CONNECT_TO_SERVER, 0);
}

}  // namespace

std::expected<HttpResponse, std::string> sendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  const auto target = crack(request.url);
  if (!target) return std::unexpected(httpFailureText("只能連線 http 或 https 網址"));
  Exchange exchange;
  open(exchange, *target, request);
  if (!exchange.request) return std::unexpected(httpFailureText("無法建立連線"));
  std::expected<HttpResponse, DWORD> result;
  bool timedOut = false;
  {
    const Watchdog watchdog(exchange.request, request.limits.total, stop);
    result = sendAndReceive(exchange.request, request);
    timedOut = watchdog.timedOut();
  }
  if (result) return std::move(*result);
  const HttpTimeout late = exchange.connected ? HttpTimeout::Total : HttpTimeout::Connect;
  if (timedOut) return std::unexpected(httpTimeoutText(late, request.limits));
  if (stop.stop_requested()) return std::unexpected(httpFailureText("已取消"));
  if (result.error() == ERROR_WINHTTP_TIMEOUT) {
    return std::unexpected(
        httpTimeoutText(exchange.connected ? HttpTimeout::Stall : HttpTimeout::Connect, request.limits));
  }
  return std::unexpected(httpFailureText(systemMessage(result.error(), L"winhttp.dll")));
}

}  // namespace qm73
