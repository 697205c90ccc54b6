/*
 * Compares, cuts and joins addresses as plain text, with no URL parsing, so letter case counts and
 * nothing is decoded or normalised.
 */
#include "host/origin_policy.h"

namespace qm73 {

bool isOnOrigin(std::string_view origin, std::string_view uri) noexcept {
  if (origin.empty() || !uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

std::optional<std::string_view> requestPath(std::string_view origin, std::string_view uri) noexcept {
  if (!isOnOrigin(origin, uri)) return std::nullopt;
  const std::string_view rest = uri.substr(origin.size());
  const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
  return path.empty() ? std::string_view("/") : path;
}

std::string userScriptPattern(std::string_view origin) {
  const auto hostStart = origin.find("://");
  // Starts three characters on, past "://", so the scheme's colon is not taken for the port's;
  // without a port, npos keeps the whole origin.
  const auto portStart = hostStart == std::string_view::npos ? hostStart : origin.find(':', hostStart + 3);
  return std::string(origin.substr(0, portStart)) + "/*";
}

std::string absoluteWindowUrl(std::string_view url) {
  const bool isPathOnly = url.starts_with('/') && !url.starts_with("//");
  return isPathOnly ? std::string(kAssetOrigin) + std::string(url) : std::string(url);
}

}  // namespace qm73
