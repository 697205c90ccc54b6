#pragma once
// One HTTP(S) exchange through the platform's own client (libcurl, WinHTTP): the whole
// response, whatever its status, or what kind of failure ended it, with the client's own
// description for the log. Certificates are always verified.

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

// Why an exchange failed, in the kinds the operator's words are made of
// (http_failure_text.h); every failure either client reports is one of them.
enum class HttpFailureKind {
  addressNotFound,     // the host's name resolves to no address
  refused,             // the host is there, but nothing takes connections at that port
  unreachable,         // no way through the network to the host
  cannotConnect,       // refused or unreachable, where the client does not say which
  certificateRefused,  // the service's certificate did not pass verification
  secureChannel,       // the secure connection failed otherwise
  connectTimeout,      // HttpLimits::connect passed before the connection was made
  stallTimeout,        // HttpLimits::stall passed with no byte moving
  totalTimeout,        // HttpLimits::total passed
  dropped,             // the connection broke once under way
  badAnswer,           // what came back is no HTTP answer
  badAddress,          // the address is none the client can use
  cancelled,           // the owner stopped the exchange
  other,
};

struct HttpFailure {
  HttpFailureKind kind = HttpFailureKind::other;
  std::string detail;  // the client's own description and code: for the diagnostic log only
};

// Blocks until the response is complete: call it off the UI thread. No retry; a limit of
// request.limits or a stop request (the owner shutting down) ends the wait early, the
// limits as the timeout of that limit. Redirects are not followed, and only http and
// https are spoken.
std::expected<HttpResponse, HttpFailure> sendHttpRequest(const HttpRequest& request, std::stop_token stop = {});

}  // namespace qm73
