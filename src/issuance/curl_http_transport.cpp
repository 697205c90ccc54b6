/*
 * Carries out one blocking HTTP exchange with libcurl. sendHttpRequest sets up a handle of its own
 * for each call, and curl calls back while the transfer runs: appendBody collects the response,
 * and abortWhenStoppedOrStalled ends the wait early. The Watch shared with that callback outlives
 * the transfer, so failureText can tell afterwards whether a stall was the cause.
 */
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "issuance/http_failure_text.h"
#include "issuance/http_transport.h"

namespace qm73 {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// curl_global_init must not run twice at once, and requests may come from several threads.
void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning fewer bytes than were offered would make curl abort the transfer. Called once per
// piece received, so it appends; NUL bytes are kept.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// What the progress callback watches: the owner's stop, and how long no byte has moved.
struct Watch {
  std::stop_token stop;
  std::chrono::milliseconds stallLimit;
  // Silence is counted from here until the first byte moves, so the time spent connecting counts
  // too.
  std::chrono::steady_clock::time_point lastMoved = std::chrono::steady_clock::now();
  curl_off_t moved = 0;
  bool stalled = false;
};

// A result other than 0 makes curl_easy_perform fail. The counters are running totals, so an
// unchanged sum means that nothing moved in either direction since the last call. With a stall
// limit of 30 s, a sum that stays at 5000 for 30 s sets stalled and aborts.
int abortWhenStoppedOrStalled(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& watch = *static_cast<Watch*>(data);
  if (watch.stop.stop_requested()) return 1;
  const auto now = std::chrono::steady_clock::now();
  if (received + sent != watch.moved) {
    watch.moved = received + sent;
    watch.lastMoved = now;
    return 0;
  }
  watch.stalled = now - watch.lastMoved >= watch.stallLimit;
  return watch.stalled ? 1 : 0;
}

// The stall comes first, because curl itself only sees an abort by the callback. Its own limits
// share one code, so the connect time, still 0 when no connection was made, picks the message.
std::string failureText(CURL* handle, CURLcode code, const Watch& watch, const HttpLimits& limits,
                        const char* description) {
  if (watch.stalled) return httpTimeoutText(HttpTimeout::Stall, limits);
  if (code == CURLE_OPERATION_TIMEDOUT) {
    curl_off_t connected = 0;
    curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
    return httpTimeoutText(connected == 0 ? HttpTimeout::Connect : HttpTimeout::Total, limits);
  }
  return httpFailureText(*description ? description : curl_easy_strerror(code));
}

// Returns null when memory runs out. A failed append leaves the old list with the caller, so it is
// freed here.
HeaderList headerList(const std::vector<std::string>& headers) {
  // "Expect:" stops curl asking for a "100 Continue" before a large body.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : headers) {
    curl_slist* grown = list ? curl_slist_append(list, header.c_str()) : nullptr;
    if (!grown) {
      curl_slist_free_all(list);
      return nullptr;
    }
    list = grown;
  }
  return HeaderList(list);
}

}  // namespace

std::expected<HttpResponse, std::string> sendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  initialiseCurlOnce();
  const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  const HeaderList headers = headerList(request.headers);
  if (!easy || !headers) return std::unexpected(std::string("連線失敗：無法建立連線"));
  char description[CURL_ERROR_SIZE] = {};
  Watch watch{.stop = stop, .stallLimit = request.limits.stall};
  HttpResponse response;
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, description);
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connect.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.total.count()));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  // Progress reports are off by default, and without them neither the stop request nor the stall
  // limit would be noticed.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStoppedOrStalled);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
  if (request.body) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // curl keeps the pointer without copying, so request.body must stay unchanged until
    // curl_easy_perform returns. The explicit size lets the body contain NUL bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) return std::unexpected(failureText(handle, code, watch, request.limits, description));
  // An error status such as 404 or 500 still arrives here as a response; judging it is left to the
  // caller.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace qm73
