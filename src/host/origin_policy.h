#pragma once
// Which addresses belong to the interface's own origin: the main window navigates only
// there, and only pages there get the bridge.

#include <string>
#include <string_view>

namespace qm73 {

// The desktop origin of the interface: the compiled-in store behind a private scheme.
// It never changes, because the web profile keys stored data by it.
inline constexpr std::string_view kAssetScheme = "app";
inline constexpr std::string_view kAssetOrigin = "app://localhost";

// True when uri is origin itself or an address under it ("app://localhost/home"), and
// not merely a longer host that begins the same ("app://localhost.example/").
bool isOnOrigin(std::string_view origin, std::string_view uri) noexcept;

// The pattern that lets a user script run on origin's pages. The engine's patterns name
// no port, so "http://127.0.0.1:8100" gives "http://127.0.0.1/*"; the navigation policy
// keeps the view on the port.
std::string userScriptPattern(std::string_view origin);

// An address for a window: a path on the store's origin ("/temporary/…") becomes an
// address there; anything else is kept as given.
std::string absoluteWindowUrl(std::string_view url);

}  // namespace qm73
