/*
 * Checks three rules about addresses: which URIs count as lying on a given origin, which pattern a
 * user script gets for an origin, and how a window's address is made absolute. The functions work
 * on plain text, so no web view is needed.
 */
#include "host/origin_policy.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(OriginPolicy, KeepsTheMainViewOnItsOrigin) {
  struct Case {
    std::string_view origin;
    std::string_view uri;
    bool allowed;
  };
  const Case cases[] = {
      {"app://localhost", "app://localhost/", true},
      {"app://localhost", "app://localhost", true},
      {"app://localhost", "app://localhost/home", true},
      {"app://localhost", "app://localhost/package-system/649", true},
      {"app://localhost", "app://localhost?x=1", true},
      {"app://localhost", "app://localhost#top", true},
      {"app://localhost", "app://localhost.example.com/", false},
      {"app://localhost", "app://localhost:8080/", false},
      {"app://localhost", "app://localhost@example.com/", false},
      {"app://localhost", "https://example.com/app://localhost/", false},
      {"app://localhost", "http://127.0.0.1:8100/", false},
      {"app://localhost", "about:blank", false},
      {"app://localhost", "data:text/html,<p>x</p>", false},
      {"app://localhost", "", false},
      {"http://127.0.0.1:8100", "http://127.0.0.1:8100/home", true},
      {"http://127.0.0.1:8100", "http://127.0.0.1:81000/", false},
      {"http://127.0.0.1:8100", "app://localhost/", false},
      {"", "app://localhost/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isOnOrigin(c.origin, c.uri), c.allowed) << c.origin << " -> " << c.uri;
  }
}

TEST(OriginPolicy, LetsTheRelayRunOnTheOriginsHost) {
  EXPECT_EQ(userScriptPattern("app://localhost"), "app://localhost/*");
  EXPECT_EQ(userScriptPattern("http://127.0.0.1:8100"), "http://127.0.0.1/*");
}

TEST(OriginPolicy, PutsPathsOnTheStoresOrigin) {
  EXPECT_EQ(absoluteWindowUrl("/temporary/0123"), "app://localhost/temporary/0123");
  EXPECT_EQ(absoluteWindowUrl("https://print.example/form"), "https://print.example/form");
  EXPECT_EQ(absoluteWindowUrl("//example.com/x"), "//example.com/x") << "a network path is no path on our origin";
}

}  // namespace
}  // namespace qm73
