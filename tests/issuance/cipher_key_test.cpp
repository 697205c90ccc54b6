#include "issuance/cipher_key.h"

#include <gtest/gtest.h>

#include "../../tools/standin/cbc_decipher.h"
#include "../platform/hex_bytes.h"

namespace qm73 {
namespace {

using testing::fromHex;

// NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt, first two blocks.
TEST(CipherKey, MatchesThePublishedCbcVector) {
  const auto key = parseCipherKey("2b7e151628aed2a6abf7158809cf4f3c");
  ASSERT_TRUE(key);
  const auto prepared = CipherKey::prepare(*key);
  ASSERT_TRUE(prepared);
  InitVector iv{};
  const Bytes ivBytes = fromHex("000102030405060708090a0b0c0d0e0f");
  std::ranges::copy(ivBytes, iv.begin());
  const Bytes plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const auto cipher = prepared->encrypt(iv, plain);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 48u) << "two full blocks take a whole block of padding";
  // The published vector has no padding, so the comparison stops after its two blocks; the third
  // block is enciphered padding.
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 32),
            fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
}

TEST(CipherKey, PaddedLengthsAndRoundTrip) {
  const auto key = parseCipherKey("000102030405060708090A0B0C0D0E0F");
  ASSERT_TRUE(key);
  const auto prepared = CipherKey::prepare(*key);
  ASSERT_TRUE(prepared);
  const InitVector iv{};
  for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u}) {
    const std::string text(length, 'x');
    const auto cipher = prepared->encrypt(iv, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
    ASSERT_TRUE(cipher);
    // Whole blocks always gain a further one: 15 bytes give 16, 16 give 32, and an empty text
    // still gives 16.
    EXPECT_EQ(cipher->size(), 16 * (length / 16 + 1)) << length;
    // decipherBody expects the 16 bytes of the init vector first and the cipher text behind them.
    const std::string body = std::string(iv.begin(), iv.end()) + std::string(cipher->begin(), cipher->end());
    EXPECT_EQ(standin::decipherBody(*key, body), text) << length;
  }
}

TEST(CipherKey, RefusesKeysThatAreNotSixteenBytes) {
  // The texts hold zero, 1, 15 and 17 bytes, then 32 characters of which two are no hexadecimal
  // digits, then pairs split by colons.
  for (const char* text : {"", "00", "000102030405060708090a0b0c0d0e", "000102030405060708090a0b0c0d0e0f00",
                           "000102030405060708090a0b0c0d0eZZ", "00:01:02:03:04:05:06:07:08:09:0a:0b"}) {
    const auto key = parseCipherKey(text);
    ASSERT_FALSE(key) << text;
    EXPECT_NE(key.error().find("32 個十六進位數字"), std::string::npos);
  }
}

TEST(CipherKey, FreshInitVectorsDiffer) {
  const auto first = freshInitVector();
  const auto second = freshInitVector();
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
}

}  // namespace
}  // namespace qm73
