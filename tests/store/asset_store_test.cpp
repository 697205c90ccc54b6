/*
 * Checks how a request address is mapped to an entry of the asset table, and how the store then
 * decompresses that entry. Most tests share one small table compressed at run time; the damaged
 * and empty tables are built on the spot.
 */
#include "store/asset_store.h"

#include <gtest/gtest.h>

#include "brotli_fixture.h"

namespace qm73 {
namespace {

// Built once, on first use, and then shared. The paths must stay in sorted order when one is
// added. The 100000 equal characters make an entry that is far larger unpacked than packed.
const testing::FixtureTable& fixture() {
  static const testing::FixtureTable table({
      {"/3rdpartylicenses.txt", "text/plain", "licences"},
      {"/assets/a b.json", "application/json", "{\"spaced\":true}"},
      {"/assets/smart-array.json", "application/json", std::string(100000, '7')},
      {"/index.html", "text/html", "<!DOCTYPE html><app-root></app-root>"},
      {"/main.0123456789abcdef.js", "text/javascript", "console.log(1)"},
  });
  return table;
}

TEST(AssetLookup, ResolvesByTheLookupRule) {
  struct Case {
    std::string request;
    std::string_view resolved;
  };
  // An address that matches no entry resolves to the index page, so the app's own routes work.
  // Escapes are decoded before matching: %73 is s, and %20 finds the name with a space. Decoded
  // dots match nothing, %00 does not cut the name short, and broken escapes such as %4 also end at
  // the index.
  const Case cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/index.html/", "/index.html"},
      {"/home", "/index.html"},
      {"/package-system/649", "/index.html"},
      {"/assets/smart-array.json", "/assets/smart-array.json"},
      {"/assets/smart-array.json/", "/assets/smart-array.json"},
      {"/assets/smart-array.json//", "/index.html"},  // only one trailing slash goes
      {"/assets/a%20b.json", "/assets/a b.json"},
      {"/assets/%73mart-array.json", "/assets/smart-array.json"},
      {"/main.0123456789abcdef.js", "/main.0123456789abcdef.js"},
      {"/../index.html", "/index.html"},
      {"/assets/%2e%2e/%2e%2e/etc/passwd", "/index.html"},
      {"/assets/smart-array.json%00.png", "/index.html"},
      {"/%", "/index.html"},
      {"/%4", "/index.html"},
      {"/%zz", "/index.html"},
      {"/" + std::string(100000, 'a'), "/index.html"},
  };
  // The address is shortened in the message because one of them is over 100000 characters long.
  for (const auto& c : cases) {
    EXPECT_EQ(resolveAssetPath(c.request, fixture().entries()), c.resolved) << "request " << c.request.substr(0, 60);
  }
}

TEST(AssetStore, LoadsDecompressedBytesWithTheirType) {
  const AssetStore store(fixture().entries());
  const auto wheel = store.load("/assets/smart-array.json");
  ASSERT_TRUE(wheel.has_value()) << wheel.error();
  EXPECT_EQ(wheel->bytes, std::string(100000, '7'));
  EXPECT_EQ(wheel->contentType, "application/json");

  // The path in the result is that of the entry served, not the one requested.
  const auto route = store.load("/package-system/649");
  ASSERT_TRUE(route.has_value());
  EXPECT_EQ(route->path, "/index.html");
  EXPECT_EQ(route->bytes, "<!DOCTYPE html><app-root></app-root>");
}

TEST(AssetStore, ReportsADamagedTable) {
  const std::vector<unsigned char> garbage{1, 2, 3};
  // Three bytes that do not unpack to the ten promised: load must return an error, not partial
  // bytes.
  const AssetEntry broken[] = {{"/index.html", "text/html", garbage, 10}};
  EXPECT_FALSE(AssetStore(broken).load("/").has_value());
  // With no entries even the fallback to the index page has nothing to give.
  EXPECT_FALSE(AssetStore(std::span<const AssetEntry>{}).load("/").has_value());
}

}  // namespace
}  // namespace qm73
