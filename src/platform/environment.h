#pragma once
// Environment variables that name folders, read so that any character a folder's name
// may hold survives (Windows keeps them as UTF-16).

#include <filesystem>
#include <optional>

namespace qm73 {

// No value when the variable is unset or empty.
std::optional<std::filesystem::path> environmentPath(const char* name);

}  // namespace qm73
