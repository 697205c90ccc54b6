#pragma once
// One HTTP(S) exchange through the platform's own client (libcurl, WinHTTP): the whole
// response, whatever its status, or the transport's own description of what went wrong.
// Certificates are always verified.

#include <chrono>
#include <expected>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace qm73 {

// How long one exchange may wait before it fails, so a service that accepts the connection
// and then says nothing cannot hold the counter. The defaults suit the largest order (2,000
// lines, about 60 KB each way) over a slow mobile line: bytes keep moving the whole time,
// so only a silent service meets the stall limit.
struct HttpLimits {
  std::chrono::milliseconds connect{15'000};  // to have the connection (TLS included)
  std::chrono::milliseconds stall{30'000};    // with no byte sent or received
  std::chrono::milliseconds total{120'000};   // for the whole exchange
};

struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::optional<std::string> body;   // a body makes a POST, none a GET
  HttpLimits limits;
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

// Blocks until the response is complete: call it off the UI thread. No retry; a limit of
// request.limits or a stop request (the owner shutting down) ends the wait early, the
// limits with a message saying which one. Redirects are not followed, and only http and
// https are spoken.
std::expected<HttpResponse, std::string> sendHttpRequest(const HttpRequest& request, std::stop_token stop = {});

}  // namespace qm73
