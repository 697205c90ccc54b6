#pragma once
// The interface's files, compiled into the executable. The table itself is generated at
// build time from the bundled interface; each file is Brotli-compressed on its own.

#include <cstddef>
#include <span>
#include <string_view>

namespace qm73 {

struct AssetEntry {
  std::string_view path;         // absolute, e.g. "/index.html"
  std::string_view contentType;  // sent as the response's Content-Type
  std::span<const unsigned char> brotli;
  std::size_t size;  // bytes once decompressed
};

// All entries, sorted by path.
std::span<const AssetEntry> assetTable() noexcept;

}  // namespace qm73
