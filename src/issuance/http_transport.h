#pragma once
// One HTTP(S) exchange through libcurl: the whole response, whatever its status, or the
// transport's own description of what went wrong. Certificates are always verified.

#include <expected>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace qm73 {

struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::optional<std::string> body;   // a body makes a POST, none a GET
};

struct HttpResponse {
  long status = 0;
  std::string body;
};

// Blocks until the response is complete: call it off the UI thread. No time limit and no
// retry; only a stop request (the owner shutting down) ends the wait early. Redirects are
// not followed, and only http and https are spoken.
std::expected<HttpResponse, std::string> sendHttpRequest(const HttpRequest& request, std::stop_token stop = {});

}  // namespace qm73
