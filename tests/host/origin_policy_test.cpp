/*
 * Checks the address rules a host applies to its web views. isOnOrigin decides whether an address
 * belongs to an origin, and requestPath takes from such an address the path to look up in the
 * store. userScriptPattern derives from an origin where the relay script may run, and
 * absoluteWindowUrl puts plain paths on the asset origin.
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

TEST(OriginPolicy, TakesTheStoresPathFromAnAddressOnItsOrigin) {
  struct Case {
    std::string_view uri;
    std::optional<std::string_view> path;
  };
  // The path ends at the first question mark or hash, so /a?b#c?d gives /a, and an address without
  // a path gives /. Percent escapes are passed on undecoded: %2e%2e stays as it is. An address off
  // the origin gives no path at all, which differs from the root path.
  const Case cases[] = {
      {"https://app.localhost/", "/"},
      {"https://app.localhost", "/"},
      {"https://app.localhost?launch=1", "/"},
      {"https://app.localhost/index.html", "/index.html"},
      {"https://app.localhost/package-system/649", "/package-system/649"},
      {"https://app.localhost/main.35ba24c09164f243.js?v=2", "/main.35ba24c09164f243.js"},
      {"https://app.localhost/home#top", "/home"},
      {"https://app.localhost/a?b#c?d", "/a"},
      {"https://app.localhost/assets/a%20b.png", "/assets/a%20b.png"},
      {"https://app.localhost/%2e%2e/secret", "/%2e%2e/secret"},
      {"https://app.localhost/temporary/00ff", "/temporary/00ff"},
      {"https://app.localhost.example.com/index.html", std::nullopt},
      {"https://app.localhost:8443/index.html", std::nullopt},
      {"http://app.localhost/index.html", std::nullopt},
      {"https://print.example/https://app.localhost/", std::nullopt},
      {"about:blank", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(requestPath("https://app.localhost", c.uri), c.path) << c.uri;
  }
}

TEST(OriginPolicy, LetsTheRelayRunOnTheOriginsHost) {
  EXPECT_EQ(userScriptPattern("app://localhost"), "app://localhost/*");
  // The port is left out of the pattern, which keeps only the scheme and the host.
  EXPECT_EQ(userScriptPattern("http://127.0.0.1:8100"), "http://127.0.0.1/*");
}

TEST(OriginPolicy, PutsPathsOnTheStoresOrigin) {
  EXPECT_EQ(absoluteWindowUrl("/temporary/0123"), std::string(kAssetOrigin) + "/temporary/0123");
  EXPECT_EQ(absoluteWindowUrl("https://print.example/form"), "https://print.example/form");
  // Two leading slashes name another host under the current scheme, so a test for one leading
  // slash would wrongly put the origin in front.
  EXPECT_EQ(absoluteWindowUrl("//example.com/x"), "//example.com/x") << "a network path is no path on our origin";
}

}  // namespace
}  // namespace qm73
