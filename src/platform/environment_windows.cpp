#include <cstdlib>
#include <string>

#include "platform/environment.h"

namespace qm73 {

// Variable names are ASCII, so widening them byte by byte is exact.
std::optional<std::filesystem::path> environmentPath(const char* name) {
  const std::string narrow(name);
  const std::wstring wide(narrow.begin(), narrow.end());
  const wchar_t* value = _wgetenv(wide.c_str());
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace qm73
