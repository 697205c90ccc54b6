#pragma once
// The labels of the open windows: unique, so the interface can never open two print
// windows for one order. A label is free again once its window has closed.

#include <expected>
#include <set>
#include <string>
#include <string_view>

namespace qm73 {

class WindowLabels {
 public:
  // Takes the label for a window about to open; an error naming it when it is taken.
  std::expected<void, std::string> claim(std::string_view label);
  // Frees the label of a window that has closed.
  void release(std::string_view label);

 private:
  std::set<std::string, std::less<>> open_;
};

}  // namespace qm73
