#pragma once
// Text placed into HTML that we write ourselves.

#include <string>
#include <string_view>

namespace qm73 {

// text safe as element content and inside a double- or single-quoted attribute value:
// "&", "<", ">", '"' and "'" become character references.
std::string escapeHtml(std::string_view text);

}  // namespace qm73
