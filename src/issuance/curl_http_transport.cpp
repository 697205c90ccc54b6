/*
 * Carries one request through a libcurl handle of its own, blocking in curl_easy_perform until the
 * answer is complete or something ends it. Meanwhile libcurl hands the body to appendBody piece by
 * piece and reports byte counts to abortWhenStoppedOrStalled, which works on the Watch in
 * sendHttpRequest's frame. After a failure, failureOf joins the curl code, the Watch and what the
 * handle still knows into a CurlOutcome for curlFailure.
 */
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "issuance/curl_failure.h"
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

void initialiseCurlOnce() {
  // The global set-up has to precede other use of libcurl, and call_once makes a second thread
  // wait until the first has finished it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  // libcurl takes any other number than the one it passed in as a write error and ends the
  // transfer.
  return size * count;
}

// What the progress callback watches: the owner's stop, and how long no byte has moved.
struct Watch {
  std::stop_token stop;
  std::chrono::milliseconds stallLimit;
  // The clock starts with the Watch, so time spent connecting counts as silence; with the default
  // limits the connect limit (15 s) passes before the stall limit (30 s).
  std::chrono::steady_clock::time_point lastMoved = std::chrono::steady_clock::now();
  curl_off_t moved = 0;
  bool stalled = false;
};

// libcurl calls this regularly even while nothing moves, which is how a silent exchange can be
// ended. A non-zero answer makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK.
int abortWhenStoppedOrStalled(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& watch = *static_cast<Watch*>(data);
  if (watch.stop.stop_requested()) return 1;
  const auto now = std::chrono::steady_clock::now();
  // Both counts are running totals, so movement either way changes the sum: 4,000 sent and 0
  // received, then 512 received, takes moved from 4,000 to 4,512 and restarts the clock.
  if (received + sent != watch.moved) {
    watch.moved = received + sent;
    watch.lastMoved = now;
    return 0;
  }
  watch.stalled = now - watch.lastMoved >= watch.stallLimit;
  return watch.stalled ? 1 : 0;
}

HttpFailure failureOf(CURL* handle, CURLcode code, const Watch& watch, const char* description) {
  CurlOutcome outcome{
      .code = code, .stalled = watch.stalled, .stopped = watch.stop.stop_requested(), .description = description};
  curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &outcome.osErrno);
  curl_off_t connected = 0;
  curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
  outcome.connected = connected != 0;
  return curlFailure(outcome);
}

HeaderList headerList(const std::vector<std::string>& headers) {
  // "Expect:" stops curl asking for a "100 Continue" before a large body.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : headers) {
    // On failure the append answers null and leaves the old list alone, so it is still ours to
    // free. A finished list holds at least "Expect:", so null means that memory ran out.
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

std::expected<HttpResponse, HttpFailure> sendHttpRequest(const HttpRequest& request, std::stop_token stop) {
  initialiseCurlOnce();
  const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  const HeaderList headers = headerList(request.headers);
  if (!easy || !headers)
    return std::unexpected(HttpFailure{HttpFailureKind::other, "libcurl: no handle or header list"});
  char description[CURL_ERROR_SIZE] = {};
  Watch watch{.stop = stop, .stallLimit = request.limits.stall};
  HttpResponse response;
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, description);
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connect.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.total.count()));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  // Progress reports are off by default; without this line neither a stop nor a stall would be
  // noticed.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStoppedOrStalled);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
  if (request.body) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the body, so request must stay unchanged until
    // the exchange ends. The explicit size lets the body contain NUL bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode code = curl_easy_perform(handle);
  if (code != CURLE_OK) return std::unexpected(failureOf(handle, code, watch, description));
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace qm73
