#include <windows.h>

#include <memory>

#include "issuance/atomic_file.h"
#include "issuance/config_location.h"
#include "platform/diagnostic_log.h"
#include "platform/secure_bytes.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

// What failed, in words; the system's own message and code go to the diagnostic log.
std::string systemError(const std::filesystem::path& path, DWORD code) {
  logDiagnostic("cannot write " + utf8Path(path) + ": " + std::to_string(code) + " " + systemMessage(code));
  return "無法寫入 " + utf8Path(path);
}

// A name beside path that no other writer picks.
std::expected<std::filesystem::path, std::string> temporaryBeside(const std::filesystem::path& path) {
  const auto suffix = secureRandomHex(8);
  if (!suffix) return std::unexpected(suffix.error());
  return path.parent_path() / (path.filename().wstring() + L"." + widen(*suffix) + L".tmp");
}

bool writeAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, content.data(), chunk, &written, nullptr)) return false;
    content.remove_prefix(written);
  }
  return true;
}

}  // namespace

// The folders written to (%APPDATA% and below) carry the user's own access list, which the
// new file inherits; so readers need no setting of their own here.
std::expected<void, std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                                     FileReaders) {
  const auto temporary = temporaryBeside(path);
  if (!temporary) return std::unexpected(temporary.error());
  const HANDLE created =
      CreateFileW(temporary->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) return std::unexpected(systemError(path, GetLastError()));
  FileHandle file(created);
  const bool written = writeAll(file.get(), content) && FlushFileBuffers(file.get());
  DWORD failure = written ? 0 : GetLastError();
  file.reset();  // closed before the rename, which a handle still open would refuse
  const bool moved =
      written && MoveFileExW(temporary->c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!moved) {
    if (written) failure = GetLastError();
    DeleteFileW(temporary->c_str());
    return std::unexpected(systemError(path, failure));
  }
  return {};
}

}  // namespace qm73
