#pragma once
// Noon of a fixed day on the counter's clock, in whatever time zone the tests run: the
// journal's days are local ones, and a test that keeps orders "now" and lists "today"
// fails when its minutes, or a summer-time change among its days, straddle a local
// midnight. From noon, a minute back or whole days back (an hour off where summer time
// changes between them) fall on the days the test means, at any time of day.

#include <ctime>

#include "journal/order_journal.h"

namespace qm73::testing {

// The day localNoon() falls on, as the journal writes it.
inline constexpr const char* kLocalNoonDay = "2026-12-18";

inline JournalClock::time_point localNoon() {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 18;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;  // whichever the zone has that day
  return JournalClock::from_time_t(std::mktime(&noon));
}

}  // namespace qm73::testing
