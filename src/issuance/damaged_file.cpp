/*
 * Takes an unusable file out of use by renaming it within its own directory, with the time in the
 * new name to tell one such file from another.
 */
#include "issuance/damaged_file.h"

#include <chrono>
#include <system_error>

#include "issuance/config_location.h"
#include "platform/diagnostic_log.h"

namespace qm73 {

std::expected<std::optional<std::filesystem::path>, std::string> setDamagedFileAside(
    const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::optional<std::filesystem::path>();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  auto aside = file;
  aside += ".damaged-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  // Renaming leaves the contents untouched but needs write access to the directory, hence the
  // advice in the message below.
  std::filesystem::rename(file, aside, error);
  if (error) {
    logDiagnostic("cannot move " + utf8Path(file) + " aside: " + error.message());
    return std::unexpected("無法移開 " + utf8Path(file) + "，請確認設定目錄可以寫入");
  }
  return std::optional<std::filesystem::path>(std::move(aside));
}

}  // namespace qm73
