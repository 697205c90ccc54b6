#include "platform/aes_cbc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "hex_bytes.h"

namespace qm73 {
namespace {

using testing::fromHex;

template <typename Array>
Array arrayFromHex(std::string_view hex) {
  Array array{};
  std::ranges::copy(fromHex(hex), array.begin());
  return array;
}

// NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128), all four blocks; PKCS#7 then adds one
// whole block of padding, which decryption takes off again.
TEST(AesCbc, MatchesThePublishedVectorBothWays) {
  const auto key = AesCbcKey::prepare(arrayFromHex<AesKeyBytes>("2b7e151628aed2a6abf7158809cf4f3c"));
  ASSERT_TRUE(key) << key.error();
  const auto iv = arrayFromHex<AesBlock>("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = fromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes published = fromHex(
      "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
      "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

  const auto cipher = key->encrypt(iv, plain);
  ASSERT_TRUE(cipher) << cipher.error();
  ASSERT_EQ(cipher->size(), plain.size() + kAesBlockSize);
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + static_cast<long>(plain.size())), published);
  EXPECT_EQ(key->decrypt(iv, *cipher), plain);
}

TEST(AesCbc, EveryLengthPadsToWholeBlocksAndComesBack) {
  const auto key = AesCbcKey::prepare(arrayFromHex<AesKeyBytes>("000102030405060708090a0b0c0d0e0f"));
  ASSERT_TRUE(key);
  const AesBlock iv{};
  for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
    const Bytes plain(length, 'x');
    const auto cipher = key->encrypt(iv, plain);
    ASSERT_TRUE(cipher) << length;
    EXPECT_EQ(cipher->size(), 16 * (length / 16 + 1)) << length;
    EXPECT_EQ(key->decrypt(iv, *cipher), plain) << length;
  }
}

TEST(AesCbc, RefusesCipherTextThatIsNotWholeBlocksOrHasBadPadding) {
  const auto key = AesCbcKey::prepare(arrayFromHex<AesKeyBytes>("000102030405060708090a0b0c0d0e0f"));
  const auto other = AesCbcKey::prepare(arrayFromHex<AesKeyBytes>("0f0e0d0c0b0a09080706050403020100"));
  ASSERT_TRUE(key && other);
  const AesBlock iv{};
  const auto cipher = key->encrypt(iv, Bytes(20, 'x'));
  ASSERT_TRUE(cipher);
  EXPECT_FALSE(key->decrypt(iv, Bytes(cipher->begin(), cipher->end() - 1))) << "not whole blocks";
  // Under another key the last block's padding bytes come out as noise: a padding that
  // still checks out by chance is one in about 256 for this fixed key pair, and it does not.
  EXPECT_FALSE(other->decrypt(iv, *cipher)) << "padding of another key";
}

}  // namespace
}  // namespace qm73
