// 設定 driven as the operator drives it, through the screen commands of the app's own
// table, on the test's own config directory (its secrets in a file there).

#include <gtest/gtest.h>

#include <fstream>

#include "../../captured_log.h"
#include "../command_caller.h"
#include "../manual_dispatcher.h"
#include "app_commands.h"
#include "issuance/config_location.h"
#include "issuance/file_secret_store.h"
#include "issuance/service_settings.h"
#include "screens/core/screen.h"

namespace qm73 {
namespace {

using testing::call;

const AssetStore kNoAssets{std::span<const AssetEntry>()};
constexpr const char* kKey = "8F2A6C1E0B9D47F35A61C2D8E4B7093F";
// kKey as the store keeps it: the same digits with the letters in lower case.
constexpr const char* kStoredKey = "8f2a6c1e0b9d47f35a61c2d8e4b7093f";
constexpr const char* kToken = "counter-42-credential";

class SettingsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAppCommands(table_, ui_, documents_, kNoAssets, kDevServerJournalFile);
    open();
  }

  // Opens a fresh screen, so its view reflects the files as they are now; a test calls it again
  // after changing them behind the page's back. From then on send() talks to the new id.
  void open() {
    const auto opened = call(table_, "screen.open", {{"screen", "settings"}});
    ASSERT_TRUE(opened) << opened.error().message;
    id_ = opened->at("id").get<ScreenId>();
    answers_.push_back(*opened);
  }

  // One event; every answer is kept, so that no secret can hide in one.
  Json send(const Json& event) {
    // A refused command fails the test but does not end it. Its answer is not kept, so view() goes
    // on showing the last good one.
    const auto answer = call(table_, "screen.send", {{"id", id_}, {"event", event}});
    EXPECT_TRUE(answer) << event["op"] << ": " << answer.error().message;
    if (!answer) return Json::object();
    answers_.push_back(*answer);
    return *answer;
  }
  Json save(std::string_view name, std::string_view value) {
    return send({{"op", "save"}, {"name", name}, {"value", value}});
  }
  // Reads the latest answer, whether from open() or send(), so at least one open must have
  // succeeded.
  Json view() const { return answers_.back()["view"]; }
  // The field of that name in the view's settings or secrets.
  Json field(std::string_view name) const {
    const auto shown = view();
    for (const char* list : {"settings", "secrets"}) {
      for (const auto& entry : shown[list]) {
        if (entry["name"] == name) return entry;
      }
    }
    // Becomes a JSON null when neither list has the name, as happens for all fields of a damaged
    // file.
    return nullptr;
  }
  std::string everythingAnswered() const { return Json(answers_).dump(); }

  // Members are built in this order: secrets_ needs config_ first. table_ comes after ui_ and
  // documents_, so it is destroyed before the objects its commands were registered with.
  const std::filesystem::path config_ = userConfigLocation()->directory;
  FileSecretStore secrets_{config_};
  testing::ManualDispatcher ui_;
  TemporaryDocuments documents_;
  CommandTable table_;
  ScreenId id_ = 0;
  // view() uses only the last of these, while everythingAnswered() searches them all for secrets.
  std::vector<Json> answers_;
};

// Nothing has been saved in this directory yet, so the values expected are the defaults and both
// secrets are unset.
TEST_F(SettingsPageTest, ShowsTheSettingsAndOnlyWhetherEachSecretIsSet) {
  EXPECT_EQ(view()["title"], "設定");
  EXPECT_EQ(view()["problems"], Json::array());
  EXPECT_EQ(field("apiUrl")["label"], "發行服務網址");
  EXPECT_EQ(field("apiUrl")["value"], buildDefaultSettings().apiUrl);
  EXPECT_EQ(field("largeOrderAmount")["value"], "20000");
  EXPECT_EQ(field("journalKeepDays")["value"], "30");
  EXPECT_EQ(field("apiCipherKey")["state"], "未設定");
  EXPECT_EQ(field("access_token")["state"], "未設定");
  // The key itself must be absent; an empty value would already be more than the page may say.
  EXPECT_FALSE(field("access_token").contains("value"));
  EXPECT_NE(view()["secretStore"].get<std::string>().find("secrets.json"), std::string::npos);
}

// The cases run in order on one open page, so each starts from what the earlier ones saved. For
// the addresses the refusals come before the accepted value.
TEST_F(SettingsPageTest, EachChangeFollowsTheSettingsRulesAndSaysWhyItIsRefused) {
  struct Case {
    const char* name;
    const char* typed;
    Json error;  // the field's error after the change, or null once saved
  };
  // Numbers are tried off their range or not as digits: 0 days is just below the lowest allowed,
  // 1. Both secrets are only ever refused here, which lets the end of the test check that no
  // credential was stored. Their messages state the rule without repeating what was typed, while
  // an address may be quoted.
  const Case cases[] = {
      {"apiUrl", "http://issuer.example.com/qrcodeapi",
       "發行服務網址無效：網址必須使用 HTTPS（只有本機位址可用 HTTP）：http://issuer.example.com/qrcodeapi"},
      {"apiUrl", "https://issuer.example.com/qrcodeapi/", "發行服務網址無效：結尾不可有「/」"},
      {"apiUrl", "https://issuer.example.com/qrcodeapi", nullptr},
      {"printServiceUrl", "issuer.example.com/print", "列印服務網址無效：不是有效的網址：issuer.example.com/print"},
      {"printServiceUrl", "https://print.example.com/form.php", nullptr},
      {"largeOrderAmount", "兩萬", "大額訂單金額必須是0到100000000之間的整數"},
      {"largeOrderAmount", "35000", nullptr},
      {"journalKeepDays", "0", "紀錄保留天數必須是1到3650之間的整數"},
      {"journalKeepDays", "90", nullptr},
      {"apiCipherKey", "0011", "加密金鑰須為 32 個十六進位數字（0 到 9、a 到 f）"},
      {"access_token", "   ", "存取憑證不可為空白"},
      {"access_token", "token\x01X-Injected: 1", "存取憑證含有控制字元"},
  };
  for (const auto& c : cases) {
    const auto answer = save(c.name, c.typed);
    // An accepted field has no error, which reads as null here and equals the nullptr of its case.
    EXPECT_EQ(field(c.name)["error"], c.error) << c.name << " " << c.typed;
    // Built from the field's own label, so saving apiUrl must say 發行服務網址已儲存. It is expected only
    // for an accepted change; a refused one must have no effects at all.
    const auto toast = Json::array(
        {{{"kind", "toast"}, {"message", field(c.name)["label"].get<std::string>() + "已儲存"}, {"duration", 2000}}});
    EXPECT_EQ(answer["effects"], c.error.is_null() ? toast : Json::array()) << c.name << " " << c.typed;
  }
  // Read back from the file rather than the view, to show that the accepted changes reached the
  // disk.
  const auto saved = loadServiceSettings(config_);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved->apiUrl, "https://issuer.example.com/qrcodeapi");
  EXPECT_EQ(saved->printServiceUrl, "https://print.example.com/form.php");
  EXPECT_EQ(saved->largeOrderAmount, 35000u);
  EXPECT_EQ(saved->journalKeepDays, 90u);
  EXPECT_EQ(field("largeOrderAmount")["value"], "35000");
  EXPECT_EQ(secrets_.read(kAccessTokenName).value(), std::nullopt) << "a refused credential is not stored";

  // Clearing a plain setting takes effect at once, with no question asked, unlike clearing a
  // secret.
  send({{"op", "clear"}, {"name", "largeOrderAmount"}});
  EXPECT_EQ(field("largeOrderAmount")["value"], "20000") << "back to the default";
}

TEST_F(SettingsPageTest, SecretsAreWriteOnlyNoViewAnswerOrLogLineEverHoldsThem) {
  // Must exist before the first save, so that the lines logged for the refused key are captured
  // too.
  const testing::CapturedLog log;
  // Swapping two digits for zz keeps the length at 32, so only the characters can be the reason
  // for the refusal.
  save("apiCipherKey", "zz" + std::string(kKey).substr(2));  // refused: not hexadecimal
  // The surrounding space and line break are dropped and the letters lowered before storing, which
  // is why the store is compared with kStoredKey below.
  save("apiCipherKey", std::string(" ") + kKey + "\n");
  save("access_token", kToken);
  EXPECT_EQ(field("apiCipherKey")["state"], "已設定");
  EXPECT_EQ(field("access_token")["state"], "已設定");
  EXPECT_EQ(field("access_token")["placeholder"], "輸入新的存取憑證以取代");
  EXPECT_EQ(answers_.back()["effects"][0]["message"], "存取憑證已設定");
  EXPECT_EQ(secrets_.read(kApiCipherKeyName).value(), std::optional<std::string>(kStoredKey));
  EXPECT_EQ(secrets_.read(kAccessTokenName).value(), std::optional<std::string>(kToken));

  open();  // as the operator comes back to 設定
  const auto answered = everythingAnswered() + log.text();
  // Looks for the key as typed and as stored, the credential, the refused key, and twelve digits
  // from the middle of the key, which would betray an answer or log line that shows only part of
  // it.
  for (const std::string& secret : {std::string(kKey), std::string(kStoredKey), std::string(kToken),
                                    "zz" + std::string(kKey).substr(2), std::string(kKey).substr(8, 12)}) {
    EXPECT_EQ(answered.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(field("apiCipherKey")["state"], "已設定");
}

TEST_F(SettingsPageTest, ASecretIsClearedOnlyOnceTheOperatorConfirms) {
  save("access_token", kToken);
  const auto asked = send({{"op", "clear"}, {"name", "access_token"}});
  // The question carries in its answer the very event to send back if the operator agrees. The
  // page clears nothing until that event arrives.
  const auto question = asked["effects"][0];
  ASSERT_EQ(question["kind"], "confirm");
  EXPECT_EQ(question["header"], "清除存取憑證");
  EXPECT_EQ(question["okText"], "清除");
  EXPECT_EQ(secrets_.read(kAccessTokenName).value(), std::optional<std::string>(kToken)) << "asked, not cleared";
  // Sent back unchanged, as the interface would after 清除 is pressed.
  const auto cleared = send(question["answer"]);
  EXPECT_EQ(cleared["effects"][0]["message"], "存取憑證已清除");
  EXPECT_EQ(field("access_token")["state"], "未設定");
  EXPECT_EQ(secrets_.read(kAccessTokenName).value(), std::nullopt);
}

TEST_F(SettingsPageTest, ADamagedFileIsSaidWithTheWayOutWhichMovesItAside) {
  // Cut off after the comma, so the object never closes and the file cannot be parsed.
  std::ofstream(serviceSettingsFile(config_)) << R"({"apiUrl": "https://issuer.example.com/qrcodeapi",)";
  // The credential's closing quote is missing, so the damaged file really contains kToken. The
  // last check of this test relies on that.
  std::ofstream(secrets_.file()) << R"({"access_token": ")" << kToken;
  open();
  const auto problems = view()["problems"];
  // One problem for each file, the settings first; the what in each action is the value that
  // startAgain takes.
  ASSERT_EQ(problems.size(), 2u) << problems;
  EXPECT_EQ(problems[0]["text"], "設定檔已損壞（" + utf8Path(serviceSettingsFile(config_)) + "）");
  EXPECT_EQ(problems[0]["action"], Json::parse(R"({"label":"從預設值重新開始","what":"settings"})"));
  const auto secretsProblem = problems[1]["text"].get<std::string>();
  EXPECT_TRUE(secretsProblem.starts_with("密鑰檔已損壞") && secretsProblem.ends_with("（" + secrets_.describe() + "）"))
      << secretsProblem;
  EXPECT_EQ(problems[1]["action"], Json::parse(R"({"label":"重新開始","what":"secrets"})"));
  EXPECT_EQ(view()["settings"], Json::array()) << "nothing of a damaged file is shown or changed";
  EXPECT_EQ(view()["secrets"], Json::array());

  // Starting again deals with one file at a time: the settings are back at their defaults here,
  // while the secrets still wait for their own event.
  const auto settingsAgain = send({{"op", "startAgain"}, {"what", "settings"}});
  const auto said = settingsAgain["effects"][0];
  EXPECT_EQ(said["kind"], "alert");
  EXPECT_NE(said["message"].get<std::string>().find("settings.json.damaged-"), std::string::npos) << said;
  EXPECT_EQ(field("apiUrl")["value"], buildDefaultSettings().apiUrl);
  const auto secretsAgain = send({{"op", "startAgain"}, {"what", "secrets"}});
  EXPECT_NE(secretsAgain["effects"][0]["message"].get<std::string>().find("請重新輸入加密金鑰與存取憑證"),
            std::string::npos);
  EXPECT_EQ(view()["problems"], Json::array());
  EXPECT_EQ(field("access_token")["state"], "未設定");
  // A save after the restart shows that the store is usable again, not merely that the message has
  // gone.
  save("access_token", kToken);
  EXPECT_EQ(field("access_token")["state"], "已設定");

  // The end of the new names is not fixed, so files are counted by the .damaged- part. One from
  // each startAgain makes two.
  std::size_t keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(config_)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++keptAside;
  }
  EXPECT_EQ(keptAside, 2u) << "both damaged files are kept";
  EXPECT_EQ(everythingAnswered().find(kToken), std::string::npos) << "not even from the damaged file";
}

TEST_F(SettingsPageTest, RefusesWhatNamesNoSettingWithoutQuotingWhatWasTyped) {
  // Goes through call() directly because send() counts a refusal as a failure. The credential is
  // typed as the value so that the error message can be searched for it.
  const auto refused =
      call(table_, "screen.send", {{"id", id_}, {"event", {{"op", "save"}, {"name", "colour"}, {"value", kToken}}}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, error_code::kBadArguments);
  EXPECT_EQ(refused.error().message.find(kToken), std::string::npos) << refused.error().message;
  // A known op with an unknown target must be refused as well.
  EXPECT_FALSE(call(table_, "screen.send", {{"id", id_}, {"event", {{"op", "startAgain"}, {"what", "journal"}}}}));
}

}  // namespace
}  // namespace qm73
