#include "issuance/json_file_text.h"

namespace qm73 {
namespace {

// The UTF-16 code units after a byte-order mark, in the order the mark gives.
std::expected<std::u16string, std::string> utf16Units(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::unexpected(std::string("UTF-16 text of an odd number of bytes"));
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return units;
}

template <typename Text>
std::expected<Json, std::string> parsed(const Text& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    return std::unexpected(std::string(error.what()));
  }
}

}  // namespace

std::expected<Json, std::string> parseJsonFileText(std::string_view bytes) {
  const bool littleEndian = bytes.starts_with("\xFF\xFE");
  if (littleEndian || bytes.starts_with("\xFE\xFF")) {
    const auto units = utf16Units(bytes.substr(2), !littleEndian);
    if (!units) return std::unexpected(units.error());
    return parsed(*units);
  }
  // The parser itself skips a UTF-8 byte-order mark.
  return parsed(bytes);
}

}  // namespace qm73
