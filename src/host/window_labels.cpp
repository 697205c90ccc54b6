/*
 * Keeps the set of labels in use, refusing an empty or taken one until release frees it.
 */
#include "host/window_labels.h"

namespace qm73 {

std::expected<void, std::string> WindowLabels::claim(std::string_view label) {
  if (label.empty()) return std::unexpected("a window needs a label");
  if (!open_.emplace(label).second) {
    return std::unexpected("a window with the label \"" + std::string(label) + "\" already exists");
  }
  return {};
}

void WindowLabels::release(std::string_view label) {
  // Releasing a label that is not held does nothing.
  if (const auto found = open_.find(label); found != open_.end()) open_.erase(found);
}

}  // namespace qm73
