/*
 * Checks which pairs of Host and Origin isOwnLoopbackRequest accepts for a server on port 8100. A
 * request without an Origin is judged by its Host alone.
 */
#include "origin_guard.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(OriginGuard, AcceptsOnlyItsOwnLoopbackAddress) {
  struct Case {
    const char* host;
    std::optional<std::string_view> origin;
    bool accepted;
  };
  // Both values must match whole: port 81000 begins with 8100 and is still refused. Browsers send
  // the word null as the origin of sandboxed pages, so it must not pass for a missing one.
  const Case cases[] = {
      {"127.0.0.1:8100", std::nullopt, true},
      {"localhost:8100", std::nullopt, true},
      {"127.0.0.1:8100", "http://127.0.0.1:8100", true},
      {"127.0.0.1:8100", "http://localhost:8100", true},
      {"127.0.0.1:8100", "http://evil.example", false},
      {"127.0.0.1:8100", "http://127.0.0.1:81000", false},
      {"127.0.0.1:8100", "https://127.0.0.1:8100", false},
      {"127.0.0.1:8100", "null", false},
      {"evil.example:8100", std::nullopt, false},
      {"127.0.0.1:8101", std::nullopt, false},
      {"127.0.0.1", std::nullopt, false},
      {"", std::nullopt, false},
      {"127.0.0.1:8100.evil.example", std::nullopt, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isOwnLoopbackRequest(c.host, c.origin, 8100), c.accepted)
        << c.host << " origin " << c.origin.value_or("(none)");
  }
}

}  // namespace
}  // namespace qm73
