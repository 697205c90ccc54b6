#pragma once
// Answers the web engine's requests for interface files from the compiled-in table.

#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "store/asset_table.h"

namespace qm73 {

inline constexpr std::string_view kEntryPage = "/index.html";

// The lookup rule, pure: drop one trailing "/", percent-decode, an empty path means the
// entry page, and any path that names no entry falls back to the entry page (the
// interface then routes it). Only keys of the table come back, so no request can name
// anything outside the store. requestPath is the raw path, without query or fragment.
std::string_view resolveAssetPath(std::string_view requestPath, std::span<const AssetEntry> table);

struct Asset {
  std::string path;
  std::string contentType;
  std::string bytes;
};

class AssetStore {
 public:
  explicit AssetStore(std::span<const AssetEntry> table = assetTable()) : table_(table) {}

  // The decompressed file the lookup rule picks; an error text only when the table is
  // damaged (no entry page, or data that does not decompress).
  std::expected<Asset, std::string> load(std::string_view requestPath) const;

 private:
  std::span<const AssetEntry> table_;
};

}  // namespace qm73
