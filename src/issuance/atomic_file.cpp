/*
 * Reads a file into a string, keeping an absent file apart from an unreadable one.
 */
#include "issuance/atomic_file.h"

#include <fstream>
#include <sstream>

#include "issuance/config_location.h"

namespace qm73 {

std::expected<std::optional<std::string>, std::string> readWholeFile(const std::filesystem::path& path) {
  // Binary mode keeps line endings as stored; text mode would change them on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::optional<std::string>();
    return std::unexpected("無法讀取 " + utf8Path(path));
  }
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file gives an empty string, not a missing value.
  return std::optional<std::string>(content.str());
}

}  // namespace qm73
