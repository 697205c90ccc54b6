#pragma once
// A configuration file that cannot be used is moved aside rather than deleted, as the
// order journal does with a damaged journal: whoever looks into it later still has it,
// and the counter starts again from the defaults.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace qm73 {

// Renames file to "<file>.damaged-<milliseconds since 1970>" beside it; answers the new
// path, or none when there was no file to move.
std::expected<std::optional<std::filesystem::path>, std::string> setDamagedFileAside(const std::filesystem::path& file);

}  // namespace qm73
