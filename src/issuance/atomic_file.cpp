#include "issuance/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qm73 {
namespace {

std::string systemError(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + "：" + std::strerror(error);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::expected<void, std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                                     mode_t mode) {
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());  // created 0600, then set to mode before any byte
  if (fd < 0) return std::unexpected(systemError("無法寫入", path, errno));
  bool done = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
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

std::expected<std::optional<std::string>, std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::optional<std::string>();
    return std::unexpected("無法讀取 " + path.string());
  }
  std::ostringstream content;
  content << in.rdbuf();
  return std::optional<std::string>(content.str());
}

}  // namespace qm73
