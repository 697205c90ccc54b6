// Runs under with_private_keyring.sh: a Secret Service answers on a private bus.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "issuance/libsecret_store.h"
#include "issuance/secret_store.h"

namespace qm73 {
namespace {

TEST(SecretService, TheUsersKeyringHoldsTheSecretsWhenOneRuns) {
  ASSERT_TRUE(secretServiceAvailable());
  const auto location = userConfigLocation();
  ASSERT_TRUE(location);
  const auto store = openSecretStore(*location);
  // The cast shows which kind of store was chosen; the reads and writes below would pass with a
  // file store too.
  ASSERT_NE(dynamic_cast<LibsecretStore*>(store.get()), nullptr);

  // A secret that is not there is a successful read of nothing; value() would throw if the read
  // itself had failed.
  EXPECT_EQ(store->read(kAccessTokenName).value(), std::nullopt);
  ASSERT_TRUE(store->write(kAccessTokenName, "token-1"));
  ASSERT_TRUE(store->write(kApiCipherKeyName, "00112233445566778899aabbccddeeff"));
  // Writing a name again must replace its value and leave the key stored in between untouched.
  ASSERT_TRUE(store->write(kAccessTokenName, "token-2"));
  EXPECT_EQ(store->read(kAccessTokenName).value(), std::optional<std::string>("token-2"));
  EXPECT_EQ(store->read(kApiCipherKeyName).value(), std::optional<std::string>("00112233445566778899aabbccddeeff"));
  ASSERT_TRUE(store->clear(kAccessTokenName));
  EXPECT_EQ(store->read(kAccessTokenName).value(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(location->directory)) << "no secret goes to a file beside the keyring";
}

}  // namespace
}  // namespace qm73
