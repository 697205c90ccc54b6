/*
 * Splits a URL into scheme and host with curl's own parser, the library that also carries the
 * requests, so both read an address alike. Text that does not parse, or has no host, yields
 * nullopt.
 */
#include <curl/curl.h>

#include <memory>

#include "issuance/service_url.h"

namespace qm73 {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// curl allocates the text and the caller owns it; null means the part is absent or could not be
// read.
CurlText urlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
  return CurlText(text);
}

}  // namespace

std::optional<UrlParts> splitUrl(std::string_view url) {
  const std::string text(url);
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const CurlText scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
  const CurlText host = urlPart(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || *host == '\0') return std::nullopt;
  std::string hostText(host.get());
  // curl returns an IPv6 host in its brackets; they are dropped, so "[::1]" becomes "::1".
  if (hostText.size() > 2 && hostText.front() == '[' && hostText.back() == ']') {
    hostText = hostText.substr(1, hostText.size() - 2);
  }
  return UrlParts{scheme.get(), std::move(hostText)};
}

}  // namespace qm73
