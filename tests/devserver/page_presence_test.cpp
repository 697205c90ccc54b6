// When the Windows program's interface counts as closed, from what its pages said.

#include "page_presence.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm73 {
namespace {

using namespace std::chrono_literals;
using Clock = PagePresence::Clock;

TEST(PagePresence, ClosesAfterTheLastPageWentOrFellSilent) {
  // All times are passed in, so the clock's epoch serves as the start and nothing has to wait.
  const Clock::time_point start{};
  struct Case {
    const char* what;
    std::function<void(PagePresence&)> heard;
    Clock::time_point closesAt;
  };
  const std::vector<Case> cases = {
      {"no page ever came", [](PagePresence&) {}, start + PagePresence::kSilentLimit},
      {"a page is open", [&](PagePresence& p) { p.heard("1", start + 10s); }, start + 10s + PagePresence::kSilentLimit},
      {"its last page went",
       [&](PagePresence& p) {
         p.heard("1", start + 10s);
         p.left("1", start + 20s);
       },
       start + 20s + PagePresence::kReturnGrace},
      {"a reload came back",
       [&](PagePresence& p) {
         // The new page arrives one second into the grace, which ends it: the silent limit counts
         // from second 21.
         p.heard("1", start + 10s);
         p.left("1", start + 20s);
         p.heard("2", start + 21s);
       },
       start + 21s + PagePresence::kSilentLimit},
      {"another page is still open",
       [&](PagePresence& p) {
         // With page 2 gone, the deadline falls back to page 1, last heard at second 10; the
         // leaving itself starts no grace.
         p.heard("1", start + 10s);
         p.heard("2", start + 15s);
         p.left("2", start + 20s);
       },
       start + 10s + PagePresence::kSilentLimit},
      {"a page it never heard of went",
       [&](PagePresence& p) {
         // An unknown id must not start the grace while page 1 is open.
         p.heard("1", start + 10s);
         p.left("9", start + 20s);
       },
       start + 10s + PagePresence::kSilentLimit},
      {"pages beyond the most it keeps",
       [&](PagePresence& p) {
         // This reports one page too many, ids 0 to kMostPages, and then all but page 0 leave. The
         // grace counts from second 100 only if page 0, silent the longest, was dropped; otherwise
         // it would still count as open.
         for (std::size_t i = 0; i <= PagePresence::kMostPages; ++i) p.heard(std::to_string(i), start + 1s * (i + 1));
         for (std::size_t i = 1; i <= PagePresence::kMostPages; ++i) p.left(std::to_string(i), start + 100s);
       },
       start + 100s + PagePresence::kReturnGrace},
  };
  for (const auto& c : cases) {
    PagePresence presence(start);
    c.heard(presence);
    EXPECT_EQ(presence.closesAt(), c.closesAt) << c.what;
  }
}

}  // namespace
}  // namespace qm73
