#pragma once
// One Windows program at a time for the user: a second start brings the running one's
// windows forward and ends; when there are none (the browser was closed, or a default
// browser opened nothing), it asks the running one to show its interface again.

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

  // The first instance's: an event (HANDLE) signalled each time a later start asks it to
  // show its interface again.
  void* showRequests() const { return showRequests_; }
  // A later start's: asks the first instance to show its interface, and lets the window
  // it opens come to the front.
  void askFirstToShow() const;

 private:
  void* mutex_;         // HANDLE
  void* showRequests_;  // HANDLE, an auto-reset event
  bool first_;
};

// Restores and raises the visible top-level windows whose title begins with titlePrefix;
// false when there is none.
bool bringWindowsForward(std::wstring_view titlePrefix);

}  // namespace qm73
