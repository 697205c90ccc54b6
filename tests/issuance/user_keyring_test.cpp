// The user's keyring on this platform: on Linux it runs under with_private_keyring.sh, so
// a Secret Service answers on a private bus; on Windows the Credential Manager is always
// there (under Wine, the prefix's own).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "issuance/secret_store.h"

namespace qm73 {
namespace {

TEST(UserKeyring, HoldsTheSecretsWhenOneRuns) {
  const auto keyring = openUserKeyring();
  ASSERT_TRUE(keyring);
  const auto location = userConfigLocation();
  ASSERT_TRUE(location);
  const auto store = openSecretStore(*location);
  EXPECT_EQ(store->describe(), keyring->describe());

  EXPECT_EQ(store->read(kAccessTokenName).value(), std::nullopt);
  ASSERT_TRUE(store->write(kAccessTokenName, "token-1"));
  ASSERT_TRUE(store->write(kApiCipherKeyName, "00112233445566778899aabbccddeeff"));
  ASSERT_TRUE(store->write(kAccessTokenName, "token-2"));
  EXPECT_EQ(store->read(kAccessTokenName).value(), std::optional<std::string>("token-2"));
  EXPECT_EQ(store->read(kApiCipherKeyName).value(), std::optional<std::string>("00112233445566778899aabbccddeeff"));
  ASSERT_TRUE(store->clear(kAccessTokenName));
  EXPECT_EQ(store->read(kAccessTokenName).value(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(location->directory)) << "no secret goes to a file beside the keyring";
}

}  // namespace
}  // namespace qm73
