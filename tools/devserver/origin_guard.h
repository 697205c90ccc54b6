#pragma once
// The development server answers only its own pages: a request must name the server's
// loopback address as its Host and, when it carries one, as its Origin. That keeps other
// web sites (and DNS rebinding) from calling the bridge through the operator's browser.

#include <optional>
#include <string_view>

namespace qm73 {

bool isOwnLoopbackRequest(std::string_view host, std::optional<std::string_view> origin, int port);

}  // namespace qm73
