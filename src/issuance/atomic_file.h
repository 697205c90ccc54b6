#pragma once
// Replaces a file in one step: a reader sees the old content or the new, never a half.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

// Who may read a file written here. On Linux the file's mode says it (0600 or 0644) from
// the first byte, so a secret is never readable by others, not even for a moment; on
// Windows the per-user folders it is written to are the user's alone either way.
enum class FileReaders { OwnerOnly, Everyone };

// Writes content to a new file beside path, flushes it to disk and renames it over path.
std::expected<void, std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                                     FileReaders readers);

// The whole file; an absent file reads as no value.
std::expected<std::optional<std::string>, std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace qm73
