/*
 * Checks which service addresses are allowed, how the settings file overrides the build's
 * defaults, and where secrets are kept. Settings tests save a value and load it back from a
 * temporary directory, or write a bad file by hand to see the error. The secret and location tests
 * steer userConfigLocation through environment variables that are restored when the test ends, and
 * openSecretStore then picks a store from the location found. The last part covers the atomic file
 * writer by itself.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "issuance/atomic_file.h"
#include "issuance/file_secret_store.h"
#include "issuance/secret_store.h"
#include "issuance/service_address.h"
#include "issuance/service_settings.h"
#include "temp_directory.h"

namespace qm73 {
namespace {

using testing::ScopedEnvironment;
using testing::TempDirectory;

TEST(ServiceAddress, HttpsAnywherePlainHttpOnlyOnLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Plain HTTP is allowed for localhost, for all of 127.x.x.x and for ::1 in any spelling. The
  // host must match as a whole, so 127.0.0.1.example.com, an ordinary DNS name, is refused. So are
  // the unspecified address :: and the IPv4-mapped form of 127.0.0.1.
  const Case cases[] = {
      {"https://issuer.example.com/qrcodeapi", true},
      {"https://203.0.113.5:8443/qrcodeapi", true},
      {"http://127.0.0.1:8101/qrcodeapi", true},
      {"http://127.8.9.10/qrcodeapi", true},
      {"http://localhost:8101/qrcodeapi", true},
      {"http://[::1]:8101/qrcodeapi", true},
      {"http://[0:0:0:0:0:0:0:1]/qrcodeapi", true},
      {"http://[0::1]/qrcodeapi", true},
      {"http://[::]/qrcodeapi", false},
      {"http://[1::]/qrcodeapi", false},
      {"http://[::ffff:127.0.0.1]/qrcodeapi", false},
      {"http://issuer.example.com/qrcodeapi", false},
      {"http://128.0.0.1/qrcodeapi", false},
      {"http://127.0.0.1.example.com/qrcodeapi", false},
      {"http://[::2]/qrcodeapi", false},
      {"ftp://127.0.0.1/qrcodeapi", false},
      {"file:///etc/passwd", false},
      {"issuer.example.com/qrcodeapi", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(checkServiceAddress(c.url).has_value(), c.allowed) << c.url;
}

TEST(ServiceSettings, BuildDefaultsUntilTheFileOverridesThem) {
  const TempDirectory config;
  auto settings = loadServiceSettings(config.path());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->apiUrl, buildDefaultSettings().apiUrl);
  EXPECT_EQ(settings->printServiceUrl, buildDefaultSettings().printServiceUrl);

  // Only the saved name is overridden; the print service address still comes from the build.
  ASSERT_TRUE(saveAddressSetting(config.path(), kApiUrlName, "https://issuer.example.com/qrcodeapi"));
  settings = loadServiceSettings(config.path());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->apiUrl, "https://issuer.example.com/qrcodeapi");
  EXPECT_EQ(settings->printServiceUrl, buildDefaultSettings().printServiceUrl);

  // Clearing brings the default back instead of leaving an empty address.
  ASSERT_TRUE(clearSetting(config.path(), kApiUrlName));
  EXPECT_EQ(loadServiceSettings(config.path())->apiUrl, buildDefaultSettings().apiUrl);
}

TEST(ServiceSettings, TheLargeOrderAmountIsWholeYuanWithinRange) {
  const TempDirectory config;
  EXPECT_EQ(loadServiceSettings(config.path())->largeOrderAmount, 20000u) << "the default";
  struct Case {
    const char* typed;
    bool saved;
  };
  // The range is 0 to 100000000 inclusive, in digits alone: a sign, a fraction, an exponent or a
  // leading space is refused.
  const Case cases[] = {{"0", true},   {"35000", true}, {"100000000", true}, {"100000001", false}, {"", false},
                        {"-1", false}, {"1.5", false},  {"2e4", false},      {" 300", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(saveNumberSetting(config.path(), kLargeOrderAmountName, c.typed).has_value(), c.saved) << c.typed;
  }
  // The cases share one file and run in order. Every case after 100000000 is refused, so finding
  // that amount here shows that a refused value leaves the stored one alone.
  EXPECT_EQ(loadServiceSettings(config.path())->largeOrderAmount, 100000000u) << "the last amount saved";
  ASSERT_TRUE(clearSetting(config.path(), kLargeOrderAmountName));
  EXPECT_EQ(loadServiceSettings(config.path())->largeOrderAmount, 20000u);
}

TEST(ServiceSettings, TheJournalKeepsAtLeastOneDay) {
  const TempDirectory config;
  EXPECT_EQ(loadServiceSettings(config.path())->journalKeepDays, 30u) << "the default";
  struct Case {
    const char* typed;
    bool saved;
  };
  // The range is 1 to 3650. The order matters: 90 comes last and is accepted, so it is the value
  // expected to be loaded below.
  const Case cases[] = {{"0", false}, {"1", true}, {"3651", false}, {"7 ", false}, {"3650", true}, {"90", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(saveNumberSetting(config.path(), kJournalKeepDaysName, c.typed).has_value(), c.saved) << c.typed;
  }
  EXPECT_EQ(loadServiceSettings(config.path())->journalKeepDays, 90u) << "the last count saved";
  // This function takes no directory: the environment decides whose settings it reads, and the
  // variable does not point at this test's directory until the block below.
  EXPECT_EQ(configuredJournalKeepDays(), 30u) << "another directory's settings";
  {
    const ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", config.path().string().c_str());
    EXPECT_EQ(configuredJournalKeepDays(), 90u);
    // Written by hand, because saveNumberSetting refuses 0 and could not produce such a file.
    std::ofstream(serviceSettingsFile(config.path())) << R"({"journalKeepDays":0})";
    EXPECT_EQ(configuredJournalKeepDays(), 30u) << "a damaged file keeps the default";
  }
}

TEST(ServiceSettings, RefusesUnsafeOrMalformedAddresses) {
  const TempDirectory config;
  EXPECT_FALSE(saveAddressSetting(config.path(), kApiUrlName, "http://issuer.example.com/qrcodeapi"));
  // The host is fine here; the trailing slash alone makes the address unacceptable.
  EXPECT_FALSE(saveAddressSetting(config.path(), kApiUrlName, "https://issuer.example.com/qrcodeapi/"));
  // A secret's name is refused as an address setting, so a key cannot end up in the plain settings
  // file this way.
  EXPECT_FALSE(saveAddressSetting(config.path(), "apiCipherKey", "https://issuer.example.com"));
  // A refused save must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(serviceSettingsFile(config.path())));

  struct Case {
    const char* file;
    const char* mentions;
  };
  // One bad value makes the whole load fail, and the message must name the setting at fault. The
  // array is valid JSON of the wrong shape, while the last case is not JSON at all, so they give
  // different messages.
  const Case cases[] = {
      {R"({"apiUrl":"http://issuer.example.com/qrcodeapi"})", "apiUrl"},
      {R"({"printServiceUrl":42})", "printServiceUrl"},
      {R"({"largeOrderAmount":-5})", "largeOrderAmount"},
      {R"({"largeOrderAmount":"20000"})", "largeOrderAmount"},
      {R"(["apiUrl"])", "JSON"},
      {"apiUrl = https://x", "無法解析"},
  };
  for (const auto& c : cases) {
    // Opening the stream truncates the file, so each case replaces the one before.
    std::ofstream(serviceSettingsFile(config.path())) << c.file;
    const auto settings = loadServiceSettings(config.path());
    // This must stop the test, because error() may not be called on a result that holds settings.
    ASSERT_FALSE(settings) << c.file;
    EXPECT_NE(settings.error().find(c.mentions), std::string::npos) << settings.error();
  }
}

TEST(FileSecretStore, KeepsSecretsInAFileOnlyTheUserCanRead) {
  const TempDirectory config;
  // The folder does not exist yet: the read below must report nothing stored, and the first write
  // must create it.
  FileSecretStore store(config.path() / "nested");
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>());

  ASSERT_TRUE(store.write(kAccessTokenName, "token-1"));
  ASSERT_TRUE(store.write(kApiCipherKeyName, "000102030405060708090a0b0c0d0e0f"));
  ASSERT_TRUE(store.write(kAccessTokenName, "token-2"));
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>("token-2"));
  EXPECT_EQ(store.read(kApiCipherKeyName).value(), std::optional<std::string>("000102030405060708090a0b0c0d0e0f"));

#ifdef _WIN32
  const auto stored = readWholeFile(store.file());
  ASSERT_TRUE(stored && *stored);
  // Only Windows checks the content, as it has no permission bits to look at; the token must not
  // be readable in the file.
  EXPECT_EQ((*stored)->find("token-2"), std::string::npos) << "the file is sealed for the user";
#else
  struct stat info {};
  ASSERT_EQ(::stat(store.file().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner and
  // nothing for others. The folder also needs the execute bit to be entered, hence 0700 below.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((config.path() / "nested").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(config.path() / "nested")) ++entries;
  // Both secrets share one file, so after three writes exactly one entry may remain.
  EXPECT_EQ(entries, 1u) << "no temporary file left behind";

  ASSERT_TRUE(store.clear(kAccessTokenName));
  // Clearing a secret that is already gone counts as success.
  ASSERT_TRUE(store.clear(kAccessTokenName));
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>());
  EXPECT_TRUE(store.read(kApiCipherKeyName).value());
}

TEST(FileSecretStore, ADamagedFileIsAnErrorThatQuotesNoSecret) {
  const TempDirectory config;
  FileSecretStore store(config.path());
  // The closing brace is missing, so the text cannot be parsed although the secret is plainly in
  // it. An error that quoted the input would leak it.
  std::ofstream(store.file()) << R"({"access_token":"s3cret-value")";
  const auto value = store.read(kAccessTokenName);
  ASSERT_FALSE(value);
  EXPECT_EQ(value.error().find("s3cret"), std::string::npos);
  // Writing must fail as well: starting afresh would drop whatever else the damaged file held.
  EXPECT_FALSE(store.write(kAccessTokenName, "other"));
}

#ifndef _WIN32
TEST(SecretStore, FallsBackToTheFileWhenNoSecretServiceAnswers) {
  const TempDirectory home;
  const ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // Without the address variable a session bus can still be found through a socket in the runtime
  // directory, so that is pointed at an empty folder.
  const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", home.path().string().c_str());
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", home.path().string().c_str());
  // A chosen directory would take precedence over the per-user folder expected below.
  const ScopedEnvironment notChosen("QM73_DEALER_CONFIG_DIR", nullptr);
  const auto location = userConfigLocation();
  ASSERT_TRUE(location);
  EXPECT_EQ(location->directory, home.path() / kApplicationId);
  EXPECT_FALSE(location->chosenByEnvironment);

  const auto store = openSecretStore(*location);
  ASSERT_TRUE(store->write(kAccessTokenName, "token"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / kApplicationId / "secrets.json"));
}
#endif

TEST(ConfigLocation, ThePerUserFolderUnlessOneIsChosen) {
  const TempDirectory home;
  const ScopedEnvironment notChosen("QM73_DEALER_CONFIG_DIR", nullptr);
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", home.path().string().c_str());
  // APPDATA is the Windows counterpart of XDG_CONFIG_HOME; setting both lets the same expectation
  // hold on either platform.
  const ScopedEnvironment appData("APPDATA", home.path().string().c_str());
  const auto location = userConfigLocation();
  ASSERT_TRUE(location) << location.error();
  EXPECT_EQ(location->directory, home.path() / kApplicationId);
  EXPECT_FALSE(location->chosenByEnvironment);
}

TEST(AtomicFile, ReplacesWholeAndSaysWhereItFailed) {
  const TempDirectory folder;
  const auto file = folder.path() / "settings.json";
  // A file that is absent reads as nothing, not as an error.
  EXPECT_EQ(readWholeFile(file).value(), std::nullopt);
  ASSERT_TRUE(writeFileAtomically(file, "first", FileReaders::Everyone));
  ASSERT_TRUE(writeFileAtomically(file, std::string(100'000, 'x'), FileReaders::OwnerOnly));
  EXPECT_EQ(readWholeFile(file).value(), std::string(100'000, 'x'));

  // The writer does not create a missing folder; it fails, and its message must contain the path.
  const auto missing = writeFileAtomically(folder.path() / "absent" / "settings.json", "x", FileReaders::Everyone);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("absent"), std::string::npos) << missing.error();
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary file left behind";
}

TEST(SecretStore, AChosenDirectoryKeepsItsSecretsToItself) {
  const TempDirectory config;
  const ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", config.path().string().c_str());
  const auto location = userConfigLocation();
  ASSERT_TRUE(location);
  // The chosen directory is used as it is, with no application folder added beneath it.
  EXPECT_EQ(location->directory, config.path());
  EXPECT_TRUE(location->chosenByEnvironment);
  // A file store is expected even where a keyring is running. The store lives until the end of the
  // statement, and the cast pointer is only compared with null.
  EXPECT_NE(dynamic_cast<FileSecretStore*>(openSecretStore(*location).get()), nullptr);
}

}  // namespace
}  // namespace qm73
