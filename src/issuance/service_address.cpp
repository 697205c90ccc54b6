#include "issuance/service_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <array>
#include <memory>

namespace qm73 {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

CurlText urlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
  return CurlText(text);
}

bool isLoopbackHost(std::string host) {
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
    std::array<unsigned char, 16> address{};
    if (inet_pton(AF_INET6, host.c_str(), address.data()) != 1) return false;
    const std::array<unsigned char, 16> loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return address == loopback;
  }
  std::array<unsigned char, 4> address{};
  return inet_pton(AF_INET, host.c_str(), address.data()) == 1 && address[0] == 127;
}

}  // namespace

std::expected<void, std::string> checkServiceAddress(std::string_view url) {
  const std::string text(url);
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return std::unexpected("不是有效的網址：" + text);
  }
  const CurlText scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
  const CurlText host = urlPart(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || *host == '\0') return std::unexpected("網址缺少主機：" + text);
  const std::string schemeText(scheme.get());
  if (schemeText == "https") return {};
  if (schemeText == "http" && isLoopbackHost(host.get())) return {};
  return std::unexpected("網址必須使用 HTTPS（只有本機位址可用 HTTP）：" + text);
}

}  // namespace qm73
