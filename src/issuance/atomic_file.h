#pragma once
// Replaces a file in one step: a reader sees the old content or the new, never a half.

#include <sys/types.h>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

// Writes content to a new file with the given mode beside path, flushes it to disk and
// renames it over path. The mode holds from the first byte, so a secret is never
// readable by others, not even for a moment.
std::expected<void, std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                                     mode_t mode);

// The whole file; an absent file reads as no value.
std::expected<std::optional<std::string>, std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace qm73
