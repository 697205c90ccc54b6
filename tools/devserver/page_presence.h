#pragma once
// Whether the interface is open anywhere, as its pages tell the Windows program's loopback
// server: the program lives as long as its interface does, not as long as the browser
// process it started (Edge hands the address to a browser already running and ends at
// once), and not for ever when a default browser opened nothing.
//
// A page says it is there when it loads and then every few seconds (www/src/bridge.js),
// and says goodbye as it goes. The interface has closed kReturnGrace after its last page
// said goodbye (a reload comes back well within it), or kSilentLimit after the last word
// of any page (a browser that crashed says nothing; a hidden page's timers may run only
// once a minute), or kSilentLimit after start when no page ever came.
//
// A plain value, used on one thread; the times are given, so it is tested without waiting.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace qm73 {

class PagePresence {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::chrono::seconds kReturnGrace{15};
  static constexpr std::chrono::minutes kSilentLimit{5};
  // Pages beyond this many are forgotten, the longest silent first.
  static constexpr std::size_t kMostPages = 32;

  explicit PagePresence(Clock::time_point start) : lastChange_(start) {}

  // The page (an id it chose itself) is there.
  void heard(const std::string& page, Clock::time_point now);
  // The page is going.
  void left(const std::string& page, Clock::time_point now);

  // When the interface counts as closed, given what was heard until now.
  Clock::time_point closesAt() const;

 private:
  std::map<std::string, Clock::time_point> pages_;  // by id: when last heard
  Clock::time_point lastChange_;                    // when the last page left, or the start
  bool everHeard_ = false;
};

}  // namespace qm73
