#pragma once
// A private directory for one test, removed with everything in it afterwards, so no
// test ever touches the real user configuration.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/secure_bytes.h"

namespace qm73::testing {

class TempDirectory {
 public:
  TempDirectory() {
    const auto name = secureRandomHex(8);
    if (!name) throw std::runtime_error(name.error());
    path_ = std::filesystem::temp_directory_path() / ("qm73-test-" + *name);
    if (!std::filesystem::create_directory(path_)) throw std::runtime_error("temporary directory exists");
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  ::_putenv_s(name, value ? value : "");  // an empty value removes the variable
#else
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
#endif
}

// Sets an environment variable (or removes it, for no value) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setEnvironment(name, value);
  }
  ~ScopedEnvironment() { setEnvironment(name_.c_str(), saved_ ? saved_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

}  // namespace qm73::testing
