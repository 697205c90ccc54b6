#include "platform/base64_text.h"

#include <algorithm>

namespace qm73 {

// Both platforms' decoders are lenient in different ways (line breaks, white space, missing
// padding); only text that every one of them reads the same way is handed over.
bool isPaddedBase64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  const std::size_t data = text.find_last_not_of('=') + 1;
  if (text.size() - data > 2) return false;
  return std::ranges::all_of(text.substr(0, data), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  });
}

}  // namespace qm73
