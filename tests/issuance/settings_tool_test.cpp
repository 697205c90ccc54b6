/*
 * Runs the settings tool in process through runSettingsTool, feeding it string streams and
 * checking the status and text it gives back. The fixture makes a private directory and names it
 * in QM73_DEALER_CONFIG_DIR, so whatever a command writes there can also be read back with
 * loadServiceSettings and a FileSecretStore. Commands within one test build on each other through
 * those files alone. Between them the tests cover setting, showing and clearing values, refusing
 * bad ones, and starting again from damaged files.
 */
#include "settings_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "issuance/file_secret_store.h"
#include "issuance/service_settings.h"
#include "temp_directory.h"

namespace qm73 {
namespace {

// Member order matters: the directory must exist before the variable and the secret store take its
// path, and as members are destroyed in reverse, the variable gets its old value back before the
// directory is removed.
class SettingsToolTest : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out, err;
  };
  // Each call has fresh streams, so nothing carries over from one command to the next but the
  // files. Without an input argument the tool meets end of file at once.
  Outcome run(std::vector<std::string_view> arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runSettingsTool(arguments, in, out, err);
    return {status, out.str(), err.str()};
  }

  testing::TempDirectory config_;
  testing::ScopedEnvironment chosen_{"QM73_DEALER_CONFIG_DIR", config_.path().string().c_str()};
  FileSecretStore secrets_{config_.path()};
};

TEST_F(SettingsToolTest, SetsAddressesAndSecretsAndShowsOnlyWhetherSecretsAreSet) {
  EXPECT_EQ(run({"set", "apiUrl", "https://issuer.example.com/qrcodeapi"}).status, 0);
  // The key goes in on standard input in upper case with a line end, and is read back below in
  // lower case without it. The token after it ends in \r\n, and both characters must go.
  EXPECT_EQ(run({"set", "apiCipherKey"}, "00112233445566778899AABBCCDDEEFF\n").status, 0);
  EXPECT_EQ(run({"set", "access_token"}, "operator-token-7\r\n").status, 0);
  EXPECT_EQ(run({"set", "largeOrderAmount", "50000"}).status, 0);
  EXPECT_EQ(run({"set", "journalKeepDays", "7"}).status, 0);

  EXPECT_EQ(loadServiceSettings(config_.path())->apiUrl, "https://issuer.example.com/qrcodeapi");
  EXPECT_EQ(secrets_.read("apiCipherKey").value(), std::optional<std::string>("00112233445566778899aabbccddeeff"));
  EXPECT_EQ(secrets_.read("access_token").value(), std::optional<std::string>("operator-token-7"));

  const auto shown = run({"show"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.out.find("apiUrl（發行服務網址）：https://issuer.example.com/qrcodeapi"), std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("largeOrderAmount（大額訂單金額）：50000"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("journalKeepDays（紀錄保留天數）：7"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("apiCipherKey（加密金鑰）：已設定"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("access_token（存取憑證）：已設定"), std::string::npos) << shown.out;
  // Searched in lower case because that is how the key was stored.
  EXPECT_EQ(shown.out.find("aabbcc"), std::string::npos);
  EXPECT_EQ(shown.out.find("operator-token"), std::string::npos);

  EXPECT_EQ(run({"clear", "access_token"}).status, 0);
  EXPECT_EQ(run({"clear", "apiUrl"}).status, 0);
  const auto cleared = run({"show"});
  EXPECT_NE(cleared.out.find("access_token（存取憑證）：未設定"), std::string::npos) << cleared.out;
  EXPECT_EQ(cleared.out.find("issuer.example.com"), std::string::npos) << cleared.out;
}

TEST_F(SettingsToolTest, RefusesWhatWouldBeUnsafeOrWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* input;
    int status;
  };
  // Status 1 is a known command whose name or value is refused; status 2 is a command line that
  // can't be understood, such as no arguments, or reset with no target or an unknown one.
  const Case cases[] = {
      {{"set", "apiUrl", "http://issuer.example.com/qrcodeapi"}, "", 1},
      {{"set", "apiCipherKey", "00112233445566778899aabbccddeeff"}, "", 1},  // never on the command line
      {{"set", "access_token", "operator-token"}, "", 1},
      {{"set", "apiCipherKey"}, "0011\n", 1},
      {{"set", "apiCipherKey"}, "", 1},
      {{"set", "access_token"}, "\n", 1},
      {{"set", "access_token"}, "token\x01X-Injected: 1\n", 1},
      {{"set", "colour", "red"}, "", 1},
      {{"set", "largeOrderAmount", "兩萬"}, "", 1},
      {{"set", "journalKeepDays", "0"}, "", 1},
      {{"clear", "colour"}, "", 1},
      {{"reset"}, "", 2},
      {{"reset", "colour"}, "", 2},
      {{"frobnicate"}, "", 2},
      {{}, "", 2},
  };
  for (const auto& c : cases) {
    const auto outcome = run(c.arguments, c.input);
    EXPECT_EQ(outcome.status, c.status) << (c.arguments.empty() ? "" : c.arguments[0]) << " " << outcome.err;
    EXPECT_EQ(outcome.err.find("00112233"), std::string::npos);
  }
  // All the cases ran against one directory, so these checks cover the whole table: no refused
  // command may leave a secret or even create the settings file.
  EXPECT_EQ(secrets_.read("apiCipherKey").value(), std::optional<std::string>());
  EXPECT_EQ(secrets_.read("access_token").value(), std::optional<std::string>());
  EXPECT_FALSE(std::filesystem::exists(serviceSettingsFile(config_.path())));
}

TEST_F(SettingsToolTest, ResetMovesADamagedFileAsideAndStartsAgain) {
  // The unnamed stream closes at the end of the statement, so the text is on disk before the tool
  // reads it.
  std::ofstream(serviceSettingsFile(config_.path())) << "{ not json";
  std::ofstream(secrets_.file()) << "{ not json";
  const auto refused = run({"show"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "設定檔已損壞（以 qm73-dealer-settings reset settings 從預設值重新開始）\n");
  // A damaged file is not overwritten by set either; only reset gets past it.
  EXPECT_EQ(run({"set", "apiUrl", "https://issuer.example.com/qrcodeapi"}).status, 1);

  EXPECT_EQ(run({"reset", "settings"}).status, 0);
  // With both files damaged, show named the settings first. The secrets' damage is reported only
  // once the settings are reset.
  const auto secretsRefused = run({"show"});
  // Windows adds that the file may be another account's: it is sealed for one user.
  EXPECT_TRUE(secretsRefused.err.starts_with("密鑰檔已損壞") &&
              secretsRefused.err.ends_with("（以 qm73-dealer-settings reset secrets 重新開始）\n"))
      << secretsRefused.err;
  const auto reset = run({"reset", "secrets"});
  EXPECT_EQ(reset.status, 0);
  EXPECT_NE(reset.err.find("secrets.json.damaged-"), std::string::npos) << reset.err;

  EXPECT_EQ(run({"set", "access_token"}, "operator-token-8\n").status, 0);
  const auto shown = run({"show"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("access_token（存取憑證）：已設定"), std::string::npos) << shown.out;
  std::size_t asideFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(config_.path())) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++asideFiles;
  }
  EXPECT_EQ(asideFiles, 2u) << "both damaged files are kept beside the new ones";
}

}  // namespace
}  // namespace qm73
