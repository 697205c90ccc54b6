#pragma once
// One Windows program at a time for the user: a second start brings the running one's
// window forward and ends.

#include <string_view>

namespace qm73 {

class SingleInstance {
 public:
  // Claims the name for this process, unless another holds it.
  explicit SingleInstance(std::string_view identifier);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool first() const { return first_; }

 private:
  void* mutex_;  // HANDLE
  bool first_;
};

// Restores and raises the top-level windows whose title begins with titlePrefix.
void bringWindowsForward(std::wstring_view titlePrefix);

}  // namespace qm73
