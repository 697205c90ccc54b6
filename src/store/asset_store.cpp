#include "store/asset_store.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qm73 {
namespace {

// Longer than any stored path by far; anything past it can only fall back.
constexpr std::size_t kLongestRequestPath = 2048;

// Takes both letter cases; -1 marks a character that is no hex digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; a malformed escape names no file, so it gives no path.
std::optional<std::string> percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Two characters must follow the percent sign. "%4" has size 2 and is refused at i = 0, while
    // "%41" passes and gives 4 * 16 + 1 = 65, the letter A.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

const AssetEntry* findEntry(std::span<const AssetEntry> table, std::string_view path) {
  const auto found = std::lower_bound(table.begin(), table.end(), path,
                                      [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  // The lower bound is the first path not less than the wanted one, which may be a different path,
  // so equality is tested too.
  return found != table.end() && found->path == path ? &*found : nullptr;
}

}  // namespace

std::string_view resolveAssetPath(std::string_view requestPath, std::span<const AssetEntry> table) {
  if (requestPath.size() > kLongestRequestPath) return kEntryPage;
  // Removed before decoding, so "/" becomes empty and means the entry page, while a final "%2F"
  // stays part of the name.
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  const auto decoded = percentDecode(requestPath);
  if (!decoded || decoded->empty()) return kEntryPage;
  const AssetEntry* entry = findEntry(table, *decoded);
  // Returns the table's own key, not a view of decoded, which dies with this call.
  return entry ? entry->path : kEntryPage;
}

std::expected<Asset, std::string> AssetStore::load(std::string_view requestPath) const {
  const AssetEntry* entry = findEntry(table_, resolveAssetPath(requestPath, table_));
  if (!entry) return std::unexpected("the interface store has no entry page");
  std::string bytes(entry->size, '\0');
  std::size_t decodedSize = bytes.size();
  const auto status = BrotliDecoderDecompress(entry->brotli.size(), entry->brotli.data(), &decodedSize,
                                              reinterpret_cast<std::uint8_t*>(bytes.data()));
  // decodedSize went in as the buffer's capacity and came back as the bytes written. Data shorter
  // than the entry claims still decodes with success, so the size is compared as well.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != entry->size) {
    return std::unexpected("the stored file " + std::string(entry->path) + " does not decompress");
  }
  return Asset{std::string(entry->path), std::string(entry->contentType), std::move(bytes)};
}

}  // namespace qm73
