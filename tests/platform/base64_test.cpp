/*
 * Encodes and decodes known pairs in both directions, then feeds malformed text to the decoder and
 * expects a false result.
 */
#include "platform/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace qm73 {
namespace {

std::vector<unsigned char> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// RFC 4648, section 10, and bytes that use the last two letters of the alphabet.
TEST(Base64, MatchesThePublishedVectorsBothWays) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
  };
  // The empty pair must decode to an empty byte vector, not to a refusal. The last pair splits
  // into the six-bit values 62, 63, 62, 63, hence "+/+/".
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded) << plain;
    EXPECT_EQ(base64Decode(encoded), bytesOf(plain)) << encoded;
  }
}

TEST(Base64, RefusesWhatIsNotPaddedBase64) {
  for (const char* text :
       {"Zg", "Zg=", "Z===", "====", "Zm9v\n", "Zm 9v", "Zm9vYg==Zm9v", "Zm9v====", "*m9v", "Zm9-", "Zm9_"}) {
    EXPECT_FALSE(base64Decode(text)) << text;
  }
}

}  // namespace
}  // namespace qm73
