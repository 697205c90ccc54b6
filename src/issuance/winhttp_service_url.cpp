// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include <algorithm>
#include <cctype>

#include "issuance/service_url.h"
#include "platform/windows_text.h"

namespace qm73 {

std::optional<UrlParts> splitUrl(std::string_view url) {
  const std::wstring wide = widen(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A length of -1 beside a null pointer asks WinHttpCrackUrl for a pointer into the input instead
  // of a copy, so `wide` must outlive every read of `parts`.
  parts.dwSchemeLength = static_cast<DWORD>(-1);
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  if (wide.empty() || !WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts)) return std::nullopt;
  if (parts.dwHostNameLength == 0 || parts.dwSchemeLength == 0) return std::nullopt;
  std::string scheme = narrow({parts.lpszScheme, parts.dwSchemeLength});
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string host = narrow({parts.lpszHostName, parts.dwHostNameLength});
  if (host.starts_with('[')) {
    // An IPv6 literal: read between the address's own brackets (Wine's parser hands back
    // the "[" alone).
    const std::size_t open = url.find('[');
    const std::size_t close = url.find(']', open);
    if (close == std::string_view::npos) return std::nullopt;
    host = std::string(url.substr(open + 1, close - open - 1));
  }
  // The scheme is in lower case, so callers can compare it directly; the host keeps its case.
  return UrlParts{std::move(scheme), std::move(host)};
}

}  // namespace qm73
