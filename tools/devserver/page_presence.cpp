/*
 * Records when each page last spoke and derives from that the moment the interface counts as
 * closed.
 */
#include "page_presence.h"

#include <algorithm>

namespace qm73 {

void PagePresence::heard(const std::string& page, Clock::time_point now) {
  everHeard_ = true;
  if (!pages_.contains(page) && pages_.size() == kMostPages) {
    pages_.erase(std::ranges::min_element(pages_, {}, [](const auto& entry) { return entry.second; }));
  }
  pages_[page] = now;
}

void PagePresence::left(const std::string& page, Clock::time_point now) {
  // A goodbye from an unknown or already forgotten page changes nothing, so a repeated one does
  // not push the closing time back.
  if (pages_.erase(page) == 0 || !pages_.empty()) return;
  lastChange_ = now;
}

PagePresence::Clock::time_point PagePresence::closesAt() const {
  if (pages_.empty()) return lastChange_ + (everHeard_ ? Clock::duration(kReturnGrace) : kSilentLimit);
  const auto lastWord = std::ranges::max_element(pages_, {}, [](const auto& entry) { return entry.second; });
  return lastWord->second + kSilentLimit;
}

}  // namespace qm73
