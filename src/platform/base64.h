#pragma once
// Base64 (RFC 4648, with padding, no line breaks) from the platform's own library.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm73 {

std::string base64Encode(std::span<const unsigned char> bytes);

// No value when text is not padded base64.
std::optional<std::vector<unsigned char>> base64Decode(std::string_view text);

}  // namespace qm73
