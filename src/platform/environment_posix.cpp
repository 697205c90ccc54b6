/*
 * Reads a folder path from an environment variable, treating an empty value as unset.
 */
#include <cstdlib>

#include "platform/environment.h"

namespace qm73 {

std::optional<std::filesystem::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace qm73
