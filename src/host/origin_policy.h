#pragma once
// Which addresses belong to the interface's own origin: the main window navigates only
// there, only pages there get the bridge, and the store answers every address under it.

#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

// The desktop origin of the interface, answered from the compiled-in store. It never
// changes, because the web profile keys stored data by it. WebKitGTK serves it behind a
// private scheme; WebView2 answers a name under .localhost, which never leaves the
// machine, is a secure context and needs no scheme registered.
#ifdef _WIN32
inline constexpr std::string_view kAssetOrigin = "https://app.localhost";
#else
inline constexpr std::string_view kAssetScheme = "app";
inline constexpr std::string_view kAssetOrigin = "app://localhost";
#endif

// True when uri is origin itself or an address under it ("app://localhost/home"), and
// not merely a longer host that begins the same ("app://localhost.example/").
bool isOnOrigin(std::string_view origin, std::string_view uri) noexcept;

// The path the store's lookup rule takes for an address under origin: what follows the
// origin up to any query or fragment, still percent-encoded, "/" for the origin itself.
// None for an address elsewhere. The result views uri.
std::optional<std::string_view> requestPath(std::string_view origin, std::string_view uri) noexcept;

// The pattern that lets a user script run on origin's pages. The engine's patterns name
// no port, so "http://127.0.0.1:8100" gives "http://127.0.0.1/*"; the navigation policy
// keeps the view on the port.
std::string userScriptPattern(std::string_view origin);

// An address for a window: a path on the store's origin ("/temporary/…") becomes an
// address there; anything else is kept as given.
std::string absoluteWindowUrl(std::string_view url);

}  // namespace qm73
