/*
 * Writes a file on POSIX systems by filling a temporary one and renaming it over the target. Mode,
 * content and flush must all succeed before the rename; after a failure the temporary is unlinked
 * and the target keeps its old content.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "issuance/atomic_file.h"
#include "issuance/config_location.h"
#include "platform/diagnostic_log.h"

namespace qm73 {
namespace {

// What failed, in words; the system's own goes to the diagnostic log.
std::string systemError(const std::string& what, const std::filesystem::path& path, int error) {
  logDiagnostic("cannot write " + utf8Path(path) + ": " + std::strerror(error));
  return what + " " + utf8Path(path);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      // A signal arrived before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write may take less than it was given: 3 bytes of 10 leave 7 for the next pass.
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::expected<void, std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                                     FileReaders readers) {
  const mode_t mode = readers == FileReaders::OwnerOnly ? S_IRUSR | S_IWUSR : S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  // The target's own folder, because rename cannot cross file systems. mkstemp replaces the X's in
  // this string, which then names the file to rename or unlink.
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());  // created 0600, then set to mode before any byte
  if (fd < 0) return std::unexpected(systemError("無法寫入", path, errno));
  bool done = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  // Saved now, since close may overwrite errno.
  int failure = done ? 0 : errno;
  ::close(fd);
  if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
    done = false;
    failure = errno;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return std::unexpected(systemError("無法寫入", path, failure));
  }
  return {};
}

}  // namespace qm73
