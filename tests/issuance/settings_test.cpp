/*
 * Checks where the program keeps its settings and its secrets, which values it accepts and how it
 * recovers from damaged files. Each test that touches files works in a temporary directory, either
 * passed in directly or chosen through environment variables, so the user's own configuration
 * stays out of it. Settings and secrets follow the same path: a value is checked, merged into one
 * JSON file and read back. A damaged file blocks further changes until it has been moved aside.
 * The last tests cover how the directory is chosen and the atomic write.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "../captured_log.h"
#include "issuance/atomic_file.h"
#include "issuance/file_secret_store.h"
#include "issuance/secret_store.h"
#include "issuance/secret_values.h"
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
  // A directory without a settings file is not an error: the build's defaults apply.
  auto settings = loadServiceSettings(config.path());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->apiUrl, buildDefaultSettings().apiUrl);
  EXPECT_EQ(settings->printServiceUrl, buildDefaultSettings().printServiceUrl);

  ASSERT_TRUE(saveSetting(config.path(), kApiUrlName, "https://issuer.example.com/qrcodeapi"));
  settings = loadServiceSettings(config.path());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->apiUrl, "https://issuer.example.com/qrcodeapi");
  // Saving one setting must leave the others at their defaults, and clearing it brings its own
  // default back.
  EXPECT_EQ(settings->printServiceUrl, buildDefaultSettings().printServiceUrl);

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
  // The text must consist of digits alone, so a sign, a fraction, an exponent or a leading space
  // is refused even where the number would be in range. The largest amount is the last one
  // accepted; the refused cases after it must not change it.
  const Case cases[] = {{"0", true},   {"35000", true}, {"100000000", true}, {"100000001", false}, {"", false},
                        {"-1", false}, {"1.5", false},  {"2e4", false},      {" 300", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(saveSetting(config.path(), kLargeOrderAmountName, c.typed).has_value(), c.saved) << c.typed;
  }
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
  // The range is 1 to 3650 days, tried at both ends and one step beyond each. The 90 comes last
  // because the check below expects the last accepted value to stand.
  const Case cases[] = {{"0", false}, {"1", true}, {"3651", false}, {"7 ", false}, {"3650", true}, {"90", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(saveSetting(config.path(), kJournalKeepDaysName, c.typed).has_value(), c.saved) << c.typed;
  }
  EXPECT_EQ(loadServiceSettings(config.path())->journalKeepDays, 90u) << "the last count saved";
  // configuredJournalKeepDays looks up the directory itself, so it does not see these settings
  // until the environment variable points to them.
  EXPECT_EQ(configuredJournalKeepDays(), 30u) << "another directory's settings";
  {
    const ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", config.path().string().c_str());
    EXPECT_EQ(configuredJournalKeepDays(), 90u);
    // Written directly because saveSetting refuses 0. This function has no way to report an error
    // to its caller, so an invalid file gives the default of 30 and not the 90 saved before.
    std::ofstream(serviceSettingsFile(config.path())) << R"({"journalKeepDays":0})";
    EXPECT_EQ(configuredJournalKeepDays(), 30u) << "a damaged file keeps the default";
  }
}

TEST(ServiceSettings, RefusesUnsafeOrMalformedAddresses) {
  const TempDirectory config;
  EXPECT_FALSE(saveSetting(config.path(), kApiUrlName, "http://issuer.example.com/qrcodeapi"));
  // A trailing slash is refused because the paths appended to this address, such as /v2/status,
  // bring their own.
  EXPECT_FALSE(saveSetting(config.path(), kApiUrlName, "https://issuer.example.com/qrcodeapi/"));
  // The address is a good one; the name is what is refused, since the cipher key is a secret and
  // not a setting.
  EXPECT_FALSE(saveSetting(config.path(), "apiCipherKey", "https://issuer.example.com"));
  // Refused changes must not leave a file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(serviceSettingsFile(config.path())));

  struct Case {
    const char* file;
    const char* error;
  };
  // The text for a wrong value names the setting, while a file without a JSON object at the top is
  // reported as damaged as a whole. A number in quotes is refused even when its value would be
  // allowed.
  const Case cases[] = {
      {R"({"apiUrl":"http://issuer.example.com/qrcodeapi"})",
       "設定檔中的發行服務網址無效：網址必須使用 HTTPS（只有本機位址可用 HTTP）：http://issuer.example.com/qrcodeapi"},
      {R"({"printServiceUrl":42})", "設定檔中的列印服務網址必須是文字"},
      {R"({"largeOrderAmount":-5})", "設定檔中的大額訂單金額必須是0到100000000之間的整數"},
      {R"({"largeOrderAmount":"20000"})", "設定檔中的大額訂單金額必須是0到100000000之間的整數"},
      {R"(["apiUrl"])", "設定檔已損壞"},
      {"apiUrl = https://x", "設定檔已損壞"},
  };
  for (const auto& c : cases) {
    std::ofstream(serviceSettingsFile(config.path())) << c.file;
    const testing::CapturedLog log;
    const auto settings = loadServiceSettings(config.path());
    ASSERT_FALSE(settings) << c.file;
    EXPECT_EQ(settings.error(), c.error);
    // Of the two damaged files this is the one that is not JSON. The other is a valid list, so the
    // parser has nothing to complain about and there are no words of its to look for.
    if (std::string_view(c.file).starts_with("apiUrl =")) {
      EXPECT_NE(log.text().find("parse_error"), std::string::npos) << "the parser's words in the log: " << log.text();
    }
  }
}

TEST(ServiceSettings, ReadsTheFileInUtf8WithOrWithoutAMarkAndInUtf16) {
  const TempDirectory config;
  const std::string json = R"({"apiUrl":"https://出票.example.tw/qrcodeapi","largeOrderAmount":35000})";
  std::u16string units;
  for (const char32_t c :
       std::u32string(U"{\"apiUrl\":\"https://出票.example.tw/qrcodeapi\",\"largeOrderAmount\":35000}")) {
    // One code point becomes one 16-bit unit here, which holds because the text has no character
    // above U+FFFF; such a character would need a surrogate pair.
    units.push_back(static_cast<char16_t>(c));
  }
  // Puts the byte order mark first and then the two bytes of each unit in the chosen order. The
  // character 出, U+51FA, becomes 51 FA in big-endian and FA 51 in little-endian.
  const auto utf16 = [&units](bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xff);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  struct Case {
    const char* encoding;
    std::string bytes;
  };
  const Case cases[] = {{"UTF-8", json},
                        {"UTF-8 with a mark", "\xEF\xBB\xBF" + json},
                        {"UTF-16 little-endian", utf16(false)},
                        {"UTF-16 big-endian", utf16(true)}};
  for (const auto& c : cases) {
    std::ofstream(serviceSettingsFile(config.path()), std::ios::binary) << c.bytes;
    const auto settings = loadServiceSettings(config.path());
    ASSERT_TRUE(settings) << c.encoding << ": " << settings.error();
    EXPECT_EQ(settings->apiUrl, "https://出票.example.tw/qrcodeapi") << c.encoding;
    EXPECT_EQ(settings->largeOrderAmount, 35000u) << c.encoding;
    // A change reads the whole file and writes it again, so it has to understand the encoding as
    // well. The address must survive a change to another setting.
    ASSERT_TRUE(saveSetting(config.path(), kJournalKeepDaysName, "9")) << c.encoding << ": the file takes a change";
    EXPECT_EQ(loadServiceSettings(config.path())->apiUrl, "https://出票.example.tw/qrcodeapi") << c.encoding;
  }
}

TEST(ServiceSettings, ADamagedFileIsMovedAsideAndTheDefaultsApplyAgain) {
  const TempDirectory config;
  // The comma at the end and the missing brace make this a file that was cut off in the middle.
  const std::string damaged = R"({"apiUrl": "https://issuer.example.com/qrcodeapi",)";
  std::ofstream(serviceSettingsFile(config.path())) << damaged;
  EXPECT_FALSE(saveSetting(config.path(), kLargeOrderAmountName, "500")) << "no change is merged into it";

  const auto aside = setSettingsFileAside(config.path());
  // There are three outcomes to tell apart: an error, success with nothing to move, and success
  // with the new path. The test needs the last one, hence the two checks.
  ASSERT_TRUE(aside && *aside) << (aside ? "nothing moved" : aside.error());
  EXPECT_EQ((*aside)->parent_path(), config.path());
  EXPECT_TRUE((*aside)->filename().string().starts_with("settings.json.damaged-")) << **aside;
  EXPECT_EQ(readWholeFile(**aside).value(), damaged) << "the damaged file is kept as it was";
  const auto settings = loadServiceSettings(config.path());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->apiUrl, buildDefaultSettings().apiUrl);
  EXPECT_EQ(setSettingsFileAside(config.path()).value(), std::nullopt) << "no file, nothing to move";
}

TEST(SecretValues, TheKeyAndTheCredentialAreCheckedAndKeptInOneForm) {
  struct Case {
    std::string_view name;
    std::string typed;
    std::optional<std::string> kept;  // none: refused with error
    std::string error;
  };
  // Blanks and line ends around a pasted value are dropped, and the key is brought to lower case,
  // so one key has one stored form. A key needs 32 hexadecimal digits, which "gg" at the end
  // breaks. A control character inside the credential is refused because the credential is sent in
  // a request header.
  const Case cases[] = {
      {kApiCipherKeyName, " 00112233445566778899AABBCCDDEEFF\r\n", "00112233445566778899aabbccddeeff", ""},
      {kApiCipherKeyName, "0011", std::nullopt, "加密金鑰須為 32 個十六進位數字（0 到 9、a 到 f）"},
      {kApiCipherKeyName, "00112233445566778899aabbccddeegg", std::nullopt,
       "加密金鑰須為 32 個十六進位數字（0 到 9、a 到 f）"},
      {kAccessTokenName, "\toperator-token-7 ", "operator-token-7", ""},
      {kAccessTokenName, "  ", std::nullopt, "存取憑證不可為空白"},
      {kAccessTokenName, "token\x01X-Injected: 1", std::nullopt, "存取憑證含有控制字元"},
  };
  for (const auto& c : cases) {
    // The function changes the text it is given, so it gets a copy and the table keeps what was
    // typed.
    std::string text = c.typed;
    const auto checked = normaliseSecret(c.name, text);
    if (c.kept) {
      ASSERT_TRUE(checked) << c.name << ": " << checked.error();
      EXPECT_EQ(text, *c.kept);
    } else {
      ASSERT_FALSE(checked) << c.name;
      EXPECT_EQ(checked.error(), c.error);
    }
  }
}

TEST(FileSecretStore, KeepsSecretsInAFileOnlyTheUserCanRead) {
  const TempDirectory config;
  // The folder does not exist yet. Reading from it gives no value and no error, and the first
  // write creates it.
  FileSecretStore store(config.path() / "nested");
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>());

  ASSERT_TRUE(store.write(kAccessTokenName, "token-1"));
  ASSERT_TRUE(store.write(kApiCipherKeyName, "000102030405060708090a0b0c0d0e0f"));
  // A second write under the same name replaces the value, and the key written in between must be
  // unaffected.
  ASSERT_TRUE(store.write(kAccessTokenName, "token-2"));
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>("token-2"));
  EXPECT_EQ(store.read(kApiCipherKeyName).value(), std::optional<std::string>("000102030405060708090a0b0c0d0e0f"));

#ifdef _WIN32
  const auto stored = readWholeFile(store.file());
  ASSERT_TRUE(stored && *stored);
  EXPECT_EQ((*stored)->find("token-2"), std::string::npos) << "the file is sealed for the user";
#else
  struct stat info {};
  ASSERT_EQ(::stat(store.file().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner on
  // the file, and the same with search on the folder, with nothing for anyone else.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((config.path() / "nested").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(config.path() / "nested")) ++entries;
  // The one entry is the secrets file itself, after three writes.
  EXPECT_EQ(entries, 1u) << "no temporary file left behind";

  ASSERT_TRUE(store.clear(kAccessTokenName));
  // Clearing a secret that is already gone succeeds, so a caller need not look first.
  ASSERT_TRUE(store.clear(kAccessTokenName));
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>());
  // The value here is an optional, so this checks that the key is still there after the credential
  // was cleared.
  EXPECT_TRUE(store.read(kApiCipherKeyName).value());
}

TEST(FileSecretStore, ADamagedFileQuotesNoSecretEvenInTheLogAndIsMovedAsideToStartAgain) {
  const TempDirectory config;
  FileSecretStore store(config.path());
  // The closing brace is missing, so the parser fails right behind the secret. Its message could
  // quote the text it had read, which is why the log is searched for it.
  std::ofstream(store.file()) << R"({"access_token":"s3cret-value")";
  const testing::CapturedLog log;
  const auto value = store.read(kAccessTokenName);
  EXPECT_EQ(log.text().find("s3cret"), std::string::npos) << log.text();
  ASSERT_FALSE(value);
  EXPECT_TRUE(value.error().starts_with("密鑰檔已損壞")) << value.error();
  // A write would have to replace a file it could not read and lose the other secrets in it, so it
  // is refused until startAgain has moved the file aside.
  EXPECT_FALSE(store.write(kAccessTokenName, "other"));

  const auto aside = store.startAgain();
  ASSERT_TRUE(aside && *aside) << (aside ? "nothing moved" : aside.error());
  EXPECT_TRUE((*aside)->filename().string().starts_with("secrets.json.damaged-")) << **aside;
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::nullopt);
  ASSERT_TRUE(store.write(kAccessTokenName, "other"));
  EXPECT_EQ(store.read(kAccessTokenName).value(), std::optional<std::string>("other"));
}

#ifndef _WIN32
TEST(SecretStore, FallsBackToTheFileWhenNoSecretServiceAnswers) {
  const TempDirectory home;
  const ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // Without the address variable a D-Bus client may still look for a socket named bus in this
  // folder. An empty folder closes that way too, so a session bus on the developer's machine
  // cannot answer.
  const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", home.path().string().c_str());
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", home.path().string().c_str());
  const ScopedEnvironment notChosen("QM73_DEALER_CONFIG_DIR", nullptr);
  const auto location = userConfigLocation();
  ASSERT_TRUE(location);
  EXPECT_EQ(location->directory, home.path() / kApplicationId);
  EXPECT_FALSE(location->chosenByEnvironment);

  const auto store = openSecretStore(*location);
  ASSERT_TRUE(store->write(kAccessTokenName, "token"));
  // The write alone could have gone to a secret service; the file shows which store took it.
  EXPECT_TRUE(std::filesystem::exists(home.path() / kApplicationId / "secrets.json"));
}
#endif

TEST(ConfigLocation, ThePerUserFolderUnlessOneIsChosen) {
  const TempDirectory home;
  const ScopedEnvironment notChosen("QM73_DEALER_CONFIG_DIR", nullptr);
  // Two variables are set so that one test serves both platforms: XDG_CONFIG_HOME names the
  // per-user folder on Linux and APPDATA on Windows.
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", home.path().string().c_str());
  const ScopedEnvironment appData("APPDATA", home.path().string().c_str());
  const auto location = userConfigLocation();
  ASSERT_TRUE(location) << location.error();
  EXPECT_EQ(location->directory, home.path() / kApplicationId);
  EXPECT_FALSE(location->chosenByEnvironment);
}

TEST(AtomicFile, ReplacesWholeAndSaysWhereItFailed) {
  const TempDirectory folder;
  const auto file = folder.path() / "settings.json";
  EXPECT_EQ(readWholeFile(file).value(), std::nullopt);
  ASSERT_TRUE(writeFileAtomically(file, "first", FileReaders::Everyone));
  // Much longer than the first text and with other readers, so the read below shows that the old
  // content was replaced and the new one is complete.
  ASSERT_TRUE(writeFileAtomically(file, std::string(100'000, 'x'), FileReaders::OwnerOnly));
  EXPECT_EQ(readWholeFile(file).value(), std::string(100'000, 'x'));

  // The parent folder is not created by the write. The call fails, and its error must name the
  // path so that the operator can find the place.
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
  EXPECT_EQ(location->directory, config.path());
  EXPECT_TRUE(location->chosenByEnvironment);
  // On a desktop with a running secret service, a chosen directory must still get the file store;
  // otherwise two configurations could share one set of secrets. The pointer is compared with null
  // and not kept, as the store it belongs to ends with this statement.
  EXPECT_NE(dynamic_cast<FileSecretStore*>(openSecretStore(*location).get()), nullptr);
}

}  // namespace
}  // namespace qm73
