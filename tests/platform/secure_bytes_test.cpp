/*
 * Checks random filling, hex tokens and wiping through visible results only: distinct draws, token
 * format and zeroed memory.
 */
#include "platform/secure_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>

namespace qm73 {
namespace {

TEST(SecureBytes, DrawsDifferEveryTime) {
  std::set<std::array<unsigned char, 16>> draws;
  // Two equal draws among 32 of 128 bits are practically impossible, so a smaller set means
  // repeated output.
  for (int i = 0; i < 32; ++i) {
    std::array<unsigned char, 16> bytes{};
    ASSERT_TRUE(fillSecureRandom(bytes));
    draws.insert(bytes);
  }
  EXPECT_EQ(draws.size(), 32u);
}

TEST(SecureBytes, HexTokensHaveTwoLowercaseDigitsAByte) {
  const auto first = secureRandomHex(16);
  const auto second = secureRandomHex(16);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(std::regex_match(*first, std::regex("[0-9a-f]{32}"))) << *first;
  EXPECT_NE(*first, *second);
}

TEST(SecureBytes, WipeLeavesZeros) {
  std::array<unsigned char, 24> secret{};
  // A nonzero fill first, so that the zeros found afterwards can only come from the wipe.
  secret.fill(0xa5);
  secureWipe(secret.data(), secret.size());
  EXPECT_EQ(secret, (std::array<unsigned char, 24>{}));
}

}  // namespace
}  // namespace qm73
