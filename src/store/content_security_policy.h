#pragma once
// The Content-Security-Policy every interface page is served with, by the desktop host and
// the development server alike, so a view that breaks it fails in the browser tests too.
// Scripts come only from the store (ES modules, no eval); the web components inject inline
// styles; QR rasters are data: images; the bridge over HTTP is same-origin.

#include <string_view>

namespace qm73 {

inline constexpr std::string_view kInterfaceContentSecurityPolicy =
    "default-src 'self'; "
    "script-src 'self'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; "
    "font-src 'self' data:; "
    "connect-src 'self' data:; "
    "worker-src 'self' blob:; "
    "frame-src 'none'; "
    "object-src 'none'; "
    "base-uri 'self'; "
    "form-action 'none'; "
    "frame-ancestors 'none'";

// Pages carry the policy; the other files need none.
constexpr bool isInterfacePage(std::string_view contentType) noexcept { return contentType.starts_with("text/html"); }

}  // namespace qm73
