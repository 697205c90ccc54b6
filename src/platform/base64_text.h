#pragma once
// What every platform's base64 decoder accepts alike.

#include <string_view>

namespace qm73 {

// Whole groups of four from the standard alphabet, with at most two "=" at the end.
bool isPaddedBase64(std::string_view text);

}  // namespace qm73
