// The Windows program's bridge token and the launch codes that hand it out.

#include "bridge_access.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

// Codes are numbered as they are drawn, so the first is code-1 and the test knows which names were
// never handed out.
TEST(BridgeAccess, EachLaunchCodeHandsTheTokenOutOnceAndOnlyTheNewestFewStay) {
  int drawn = 0;
  BridgeAccess access(
      "the-token", [&drawn]() -> std::expected<std::string, std::string> { return "code-" + std::to_string(++drawn); });
  const auto first = access.newLaunchCode().value();
  EXPECT_EQ(access.redeem(first), "the-token");
  EXPECT_EQ(access.redeem(first), std::nullopt) << "used up";
  EXPECT_EQ(access.redeem("code-99"), std::nullopt) << "never made";

  std::vector<std::string> codes;
  // The loop runs once more than kMostLaunchCodes, so the last code pushes out exactly one, the
  // front of the list.
  for (std::size_t i = 0; i <= BridgeAccess::kMostLaunchCodes; ++i) codes.push_back(access.newLaunchCode().value());
  EXPECT_EQ(access.redeem(codes.front()), std::nullopt) << "the oldest unused code was dropped";
  for (std::size_t i = 1; i < codes.size(); ++i) EXPECT_EQ(access.redeem(codes[i]), "the-token") << codes[i];

  EXPECT_TRUE(access.admits("the-token"));
  // Only an exact match is admitted: not an empty token, one character too few, one too many or
  // another letter case.
  for (const char* other : {"", "the-toke", "the-tokens", "THE-TOKEN"}) EXPECT_FALSE(access.admits(other)) << other;
}

TEST(BridgeAccess, ARandomSourceThatFailsMakesNoCode) {
  BridgeAccess access("the-token", []() -> std::expected<std::string, std::string> {
    return std::unexpected(std::string("no random bytes"));
  });
  EXPECT_EQ(access.newLaunchCode(), std::unexpected(std::string("no random bytes")));
  // A failed draw must leave no blank entry behind that an empty code could redeem.
  EXPECT_EQ(access.redeem(""), std::nullopt);
}

}  // namespace
}  // namespace qm73
