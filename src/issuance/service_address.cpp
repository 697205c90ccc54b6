#include "issuance/service_address.h"

#include <charconv>
#include <optional>
#include <vector>

#include "issuance/service_url.h"

namespace qm73 {
namespace {

// One number of an address literal: digits only, in the given base, at most maxDigits of
// them, no larger than maxValue.
std::optional<unsigned> literalNumber(std::string_view text, int base, std::size_t maxDigits, unsigned maxValue) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || text.size() > maxDigits || error != std::errc() || end != text.data() + text.size() ||
      value > maxValue) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Dotted decimal in four parts, the only IPv4 form an address's host may take here.
bool isLoopbackIpv4(std::string_view host) {
  const auto parts = splitAt(host, '.');
  if (parts.size() != 4) return false;
  for (const auto part : parts) {
    const bool leadingZero = part.size() > 1 && part.front() == '0';
    if (leadingZero || !literalNumber(part, 10, 3, 255)) return false;
  }
  return *literalNumber(parts[0], 10, 3, 255) == 127;
}

// Eight groups of up to four hexadecimal digits, one "::" standing for a run of zero
// groups. Forms with an embedded IPv4 part are not loopback for this check.
std::optional<std::vector<unsigned>> ipv6Groups(std::string_view text) {
  std::vector<unsigned> groups;
  for (const auto part : splitAt(text, ':')) {
    const auto group = literalNumber(part, 16, 4, 0xffff);
    if (!group) return std::nullopt;
    groups.push_back(*group);
  }
  return groups;
}

bool isLoopbackIpv6(std::string_view host) {
  const std::size_t gap = host.find("::");
  std::vector<unsigned> groups;
  if (gap == std::string_view::npos) {
    const auto all = ipv6Groups(host);
    if (!all || all->size() != 8) return false;
    groups = *all;
  } else {
    const std::string_view before = host.substr(0, gap);
    const std::string_view after = host.substr(gap + 2);
    const auto head = before.empty() ? std::optional(std::vector<unsigned>()) : ipv6Groups(before);
    const auto tail = after.empty() ? std::optional(std::vector<unsigned>()) : ipv6Groups(after);
    if (!head || !tail || head->size() + tail->size() > 7) return false;
    groups = *head;
    groups.resize(8 - tail->size(), 0);
    groups.insert(groups.end(), tail->begin(), tail->end());
  }
  return groups == std::vector<unsigned>{0, 0, 0, 0, 0, 0, 0, 1};
}

bool isLoopbackHost(std::string_view host) {
  return host == "localhost" || isLoopbackIpv4(host) || isLoopbackIpv6(host);
}

}  // namespace

std::expected<void, std::string> checkServiceAddress(std::string_view url) {
  const std::string text(url);
  const auto parts = splitUrl(url);
  if (!parts) return std::unexpected("不是有效的網址：" + text);
  if (parts->scheme == "https") return {};
  if (parts->scheme == "http" && isLoopbackHost(parts->host)) return {};
  return std::unexpected("網址必須使用 HTTPS（只有本機位址可用 HTTP）：" + text);
}

}  // namespace qm73
