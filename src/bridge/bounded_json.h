#pragma once
// What the bridge takes from a page: JSON text within bounds. A hostile or broken page
// can then neither fill the memory with one call nor nest a value deeper than the code
// that copies and walks it can follow (copies recurse, one stack frame per level).

#include <cstddef>
#include <expected>
#include <string_view>

#include "bridge/reply.h"

namespace qm73 {

// The longest text a call may carry, in bytes; a call of the interface is a few hundred.
inline constexpr std::size_t kMaxBridgeTextBytes = 256 * 1024;
// How deep a call's text may nest, counting its outermost object or array as one; the
// interface's calls nest a few levels.
inline constexpr std::size_t kMaxBridgeTextDepth = 32;

// The value of text, or bad-arguments saying which bound it broke or that it is no JSON.
// The depth is checked before any value is built.
std::expected<Json, BridgeError> parseBoundedJson(std::string_view text);

}  // namespace qm73
