// The home screen driven as the operator drives it: through the bridge commands the
// view calls, with the app's own command table.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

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

// The home screen reads no interface files.
const AssetStore kNoAssets{std::span<const AssetEntry>()};

// Runs the home screen inside the app's full command table, so events pass through the registry
// and the setup is read in the background. view_ and version_ mirror the last answer that
// succeeded; awaitSetup() needs that version to ask for whatever comes after it.
class HomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAppCommands(table_, ui_, documents_, kNoAssets, kDevServerJournalFile);
    const auto opened = call(table_, "screen.open", {{"screen", "home"}});
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on an id_ that was
    // never set.
    ASSERT_TRUE(opened) << opened.error().message;
    id_ = opened->at("id").get<ScreenId>();
    view_ = opened->at("view");
    version_ = opened->at("version").get<std::uint64_t>();
  }

  // Sends one event; a refused one leaves view_ as it was and returns the error.
  CommandResult send(const Json& event) {
    auto answer = call(table_, "screen.send", {{"id", id_}, {"event", event}});
    if (answer) {
      view_ = answer->at("view");
      // Kept in step with view_: waiting on an older version would return at once with a state
      // already seen.
      version_ = answer->at("version").get<std::uint64_t>();
    }
    return answer;
  }

  // The setup line, once the reading under way has come back, as the view waits for it.
  Json awaitSetup() {
    std::optional<CommandResult> settled;
    // With a reading under way the reply comes later, from inside runPending() below; with none in
    // flight the command settles before the loop starts. The reply writes to a local, so the loop
    // has to stay in this function.
    table_.invoke("screen.await", {{"id", id_}, {"after", version_}},
                  Reply([&settled](CommandResult result) { settled = std::move(result); }));
    // The reading happens on another thread, so its arrival cannot be forced. The limit turns a
    // lost result into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settled && std::chrono::steady_clock::now() < deadline) {
      // The result takes effect only when this thread runs the dispatcher. It sleeps just when
      // nothing was queued, to avoid spinning.
      if (ui_.runPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The text returned is neither null nor an object with a text of its own, so it cannot pass
    // for a setup that was read.
    if (!settled || !*settled) return "the setup was never read";
    view_ = (*settled)->at("view");
    version_ = (*settled)->at("version").get<std::uint64_t>();
    EXPECT_FALSE((*settled)->at("busy"));
    return view_["setup"];
  }
  CommandResult select(const std::string& lottoType) {
    return send({{"op", "selectLottoType"}, {"lottoType", lottoType}});
  }
  CommandResult click(const std::string& tile) { return send({{"op", "clickTile"}, {"tile", tile}}); }

  std::vector<std::string> row(std::size_t index) const {
    std::vector<std::string> ids;
    for (const auto& tile : view_["rows"][index]) ids.push_back(tile["id"].get<std::string>());
    return ids;
  }

  testing::ManualDispatcher ui_;
  TemporaryDocuments documents_;
  // Declared after ui_ and documents_, which its commands were registered with, so it is destroyed
  // before them.
  CommandTable table_;
  ScreenId id_ = 0;
  Json view_;
  std::uint64_t version_ = 0;
};

TEST_F(HomePageTest, StartsWith649AndItsSixTiles) {
  EXPECT_EQ(view_["title"], "彩瑤星");
  EXPECT_EQ(view_["heading"], "選擇彩券及包牌");
  EXPECT_EQ(view_["selectedLottoType"], "649");
  EXPECT_EQ(view_["lottoTypes"], Json::parse(R"([{"value":"649","label":"大樂透"},{"value":"638","label":"威力彩"},
      {"value":"539","label":"539"},{"value":"6492","label":"49樂合"},{"value":"5392","label":"39樂合"}])"));
  EXPECT_EQ(row(0), (std::vector<std::string>{"packageall", "packagesmart", "packagelimit", "packagecylinder",
                                              "packagesystem"}));
  EXPECT_EQ(row(1), std::vector<std::string>{"packageallplus"});
  EXPECT_EQ(view_["rows"][1][0], Json::parse(R"({"id":"packageallplus","name":"連碰全餐",
      "image":"assets/drawable-hdpi/packageallplus.png"})"));
  EXPECT_EQ(view_["footer"], "App更新時間 2026/02/06");
}

TEST_F(HomePageTest, TheTilesFollowTheSelectedGame) {
  const std::vector<std::string> fullRow{"packageall", "packagesmart", "packagelimit", "packagecylinder",
                                         "packagesystem"};
  struct Case {
    const char* lottoType;
    std::vector<std::string> row1;
    std::vector<std::string> row2;
  };
  // The two joint games keep a second row that is present but empty, so row(1) is valid for them
  // too. 649 comes last to show that the full rows return after a game with fewer tiles.
  const Case cases[] = {
      {"638", fullRow, {"packageallbig", "packageallplus"}},
      {"539", fullRow, {"packageallplus"}},
      {"6492", {"packagecylinder", "packagesystem"}, {}},
      {"5392", {"packagecylinder", "packagesystem"}, {}},
      {"649", fullRow, {"packageallplus"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(select(c.lottoType)) << c.lottoType;
    EXPECT_EQ(view_["selectedLottoType"], c.lottoType);
    EXPECT_EQ(row(0), c.row1) << c.lottoType;
    EXPECT_EQ(row(1), c.row2) << c.lottoType;
  }
}

TEST_F(HomePageTest, PackageTilesMoveForwardWithTheSelectedGame) {
  struct Case {
    const char* lottoType;
    const char* tile;
    const char* path;
  };
  // The path is not always the tile's name: packagecylinder leads to package-groups.
  const Case cases[] = {
      {"5392", "packagesystem", "/package-system/5392"},
      {"6492", "packagecylinder", "/package-groups/6492"},
      {"649", "packagesmart", "/package-smart/649"},
      {"539", "packagelimit", "/package-limit/539"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(select(c.lottoType));
    const auto answer = click(c.tile);
    ASSERT_TRUE(answer) << c.tile;
    // Compares the whole array, so a second effect beside the navigation would fail as well.
    EXPECT_EQ(answer->at("effects"), Json::array({{{"kind", "navigate"}, {"path", c.path}, {"direction", "forward"}}}))
        << c.tile;
    EXPECT_EQ(view_["selectedLottoType"], c.lottoType) << "the home screen keeps its game beneath";
  }
}

TEST_F(HomePageTest, FullCoverageTilesAskTheirDialogsAndOpenTheResultScreen) {
  ASSERT_TRUE(select("638"));
  const auto asked = click("packageallbig");
  ASSERT_TRUE(asked);
  const Json dialogs = asked->at("effects")[0];
  ASSERT_EQ(dialogs["kind"], "choiceDialogs");
  EXPECT_EQ(dialogs["answer"], Json::parse(R"({"op":"packageAll"})"));
  EXPECT_EQ(dialogs["cancel"], Json::parse(R"({"op":"packageAllCancel"})"));
  Json answer = dialogs["answer"];
  // In nlohmann's Json a braced single number is a list of one, here the answer to the only dialog
  // packageallbig asks: 2 periods.
  answer["values"] = {2};
  const auto confirmed = send(answer);
  ASSERT_TRUE(confirmed) << confirmed.error().message;
  EXPECT_EQ(confirmed->at("effects")[0]["kind"], "openResult");
  EXPECT_EQ(view_["selectedLottoType"], "638") << "the home screen stays as it was beneath the result";
}

// Between two dialogs of a run, and while its order opens, the home screen took taps: a
// game chosen then made the order for that game, a tile tapped opened its screen under
// the dialogs.
TEST_F(HomePageTest, AFullCoverageRunIsPinnedToItsGameAndTileAndTheHomeTakesNoOtherTap) {
  const auto asked = click("packageall");
  ASSERT_TRUE(asked);
  EXPECT_TRUE(view_["packageAllOpen"]);
  // Ignored is not refused: both the choice and the taps succeed, but the game stays 649 and no
  // effect comes back. The three tiles cover one that navigates, another full-coverage tile, and
  // the one already tapped.
  const auto ignoredWhile = [this](const char* moment) {
    ASSERT_TRUE(select("539"));
    EXPECT_EQ(view_["selectedLottoType"], "649") << moment;
    for (const char* tile : {"packagesystem", "packageallplus", "packageall"}) {
      const auto tapped = click(tile);
      ASSERT_TRUE(tapped) << moment << ": " << tile;
      EXPECT_EQ(tapped->at("effects"), Json::array()) << moment << ": " << tile;
    }
  };
  ignoredWhile("the run's dialogs are up");

  Json answer = asked->at("effects")[0]["answer"];
  answer["values"] = {1};
  const auto confirmed = send(answer);
  ASSERT_TRUE(confirmed) << confirmed.error().message;
  EXPECT_FALSE(view_["packageAllOpen"]);
  // The result screen is opened with the order named by the effect, as the view would do. The run
  // itself is over by now, so from here it is the order that holds the home screen still.
  const auto result = call(table_, "screen.open",
                           {{"screen", "qrcode-result"}, {"args", {{"order", confirmed->at("effects")[0]["order"]}}}});
  ASSERT_TRUE(result) << result.error().message;
  // 9 lines for 1 period at 50元 make 450. The price and line count are those of 649, although 539
  // was tapped in between.
  EXPECT_EQ(result->at("view")["heading"]["text"], "球號( 9注 1期 共450元 )") << "649's 小全餐, as tapped";
  ignoredWhile("its result screen is open");

  // Closing the result screen is what lets the home screen take taps again; the tap below would
  // otherwise answer with no effects.
  ASSERT_TRUE(call(table_, "screen.close", {{"id", result->at("id")}}));
  const auto again = click("packageallplus");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->at("effects")[0]["kind"], "choiceDialogs") << "once the result screen has closed";
  ASSERT_TRUE(send({{"op", "packageAllCancel"}}));
  EXPECT_FALSE(view_["packageAllOpen"]);
  ASSERT_TRUE(select("539"));
  EXPECT_EQ(view_["selectedLottoType"], "539") << "once the run was cancelled";
}

TEST_F(HomePageTest, SaysBeforeAnySaleWhatTheCounterLacksAndTheWayTo設定) {
  const auto config = userConfigLocation()->directory;
  FileSecretStore secrets(config);
  const auto settingsFile = serviceSettingsFile(config);
  struct Case {
    std::function<void()> change;
    Json line;  // the setup line's text, or null
  };
  // Each change builds on the files left by the ones before: nothing stored, then the key, then
  // the token as well, which clears the line. After that the good key is replaced by one of 4 hex
  // digits instead of 32, and finally the settings file and the secrets file are broken in turn.
  const Case cases[] = {
      {[] {}, "尚未設定加密金鑰、存取憑證，出票前請到「設定」輸入"},
      {[&] { ASSERT_TRUE(secrets.write(kApiCipherKeyName, "00112233445566778899aabbccddeeff")); },
       "尚未設定存取憑證，出票前請到「設定」輸入"},
      {[&] { ASSERT_TRUE(secrets.write(kAccessTokenName, "operator-token-7")); }, nullptr},
      {[&] { ASSERT_TRUE(secrets.write(kApiCipherKeyName, "0011")); }, "加密金鑰無效，出票前請到「設定」輸入"},
      {[&] { std::ofstream(settingsFile) << "{\"apiUrl\": "; }, "設定檔已損壞，出票前請到「設定」從預設值重新開始"},
      {[&] {
         // The broken settings file from the case before is removed first, so that the secrets
         // file alone is at fault.
         std::filesystem::remove(settingsFile);
         std::ofstream(secrets.file()) << "{";
       },
       "密鑰檔已損壞，出票前請到「設定」重新開始，再輸入加密金鑰與存取憑證"},
  };
  // Opening answers before the reading has come back, so null here means not known yet. After
  // awaitSetup() null means that nothing is lacking.
  EXPECT_TRUE(view_["setup"].is_null()) << "the first screen waits for no keyring";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].change();
    // The first case waits for the reading that opening the screen started, and its change is
    // empty so as not to race with it. The later ones have to ask for a new reading, since a
    // changed file is not noticed by itself.
    if (i > 0) {
      ASSERT_TRUE(send({{"op", "checkSetup"}})) << "the home screen shown again";
    }
    const auto setup = awaitSetup();
    EXPECT_EQ(setup.is_null() ? Json(nullptr) : setup["text"], cases[i].line) << i;
    EXPECT_TRUE(setup.is_null() || setup["action"] == "前往設定") << setup;
  }
  EXPECT_EQ(view_["settingsLabel"], "設定");
  const auto opened = send({{"op", "openSettings"}});
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->at("effects"),
            Json::array({{{"kind", "navigate"}, {"path", "/settings"}, {"direction", "forward"}}}));
}

TEST_F(HomePageTest, HiddenTilesAndUnknownGamesAreRefused) {
  ASSERT_TRUE(select("6492"));
  struct Case {
    Json event;
    const char* message;
  };
  // A tile that exists for other games is refused in the same words as one that exists nowhere.
  // The last two cases differ only in confirmed: its type is checked before the run is looked for,
  // so the wrong type is reported although no run is open.
  const Case cases[] = {
      {{{"op", "clickTile"}, {"tile", "packageall"}}, "no tile packageall is shown for 6492"},
      {{{"op", "clickTile"}, {"tile", "packageallbig"}}, "no tile packageallbig is shown for 6492"},
      {{{"op", "clickTile"}, {"tile", "dealer"}}, "no tile dealer is shown for 6492"},
      {{{"op", "selectLottoType"}, {"lottoType", "740"}}, "no game has the code 740"},
      {{{"op", "selectLottoType"}}, "lottoType is missing"},
      {{{"op", "selectLottoType"}, {"lottoType", 649}}, "lottoType cannot be number"},
      {{{"op", "packageAll"}, {"values", {1}}, {"confirmed", "yes"}}, "confirmed cannot be string"},
      {{{"op", "packageAll"}, {"values", {1}}}, "no full-coverage run is open"},
  };
  for (const auto& c : cases) {
    const auto answer = send(c.event);
    ASSERT_FALSE(answer) << c.event;
    EXPECT_EQ(answer.error().code, error_code::kBadArguments) << c.event;
    EXPECT_NE(answer.error().message.find(c.message), std::string::npos) << answer.error().message;
  }
  // Neither the unknown game nor the badly typed one replaced the selection made at the start.
  EXPECT_EQ(view_["selectedLottoType"], "6492");
}

TEST(PackageScreens, ShowTheirTitleForTheGameOfTheirRoute) {
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  CommandTable table;
  registerAppCommands(table, ui, documents, kNoAssets, kDevServerJournalFile);
  struct Case {
    const char* screen;
    const char* lottoType;
    const char* title;
  };
  // The titles use the games' full names, which can differ from the labels on the home screen:
  // 39樂合彩 for 39樂合, and 今彩539 for 539.
  const Case cases[] = {
      {"package-system", "5392", "系統投注-39樂合彩"},
      {"package-limit", "649", "隨意包牌-大樂透"},
      {"package-smart", "638", "聰明包牌-威力彩"},
      {"package-groups", "539", "立柱包牌-今彩539"},
  };
  for (const auto& c : cases) {
    const auto opened = call(table, "screen.open", {{"screen", c.screen}, {"args", {{"lottoType", c.lottoType}}}});
    ASSERT_TRUE(opened) << c.screen;
    EXPECT_EQ(opened->at("view")["title"], c.title) << c.screen;
    EXPECT_EQ(opened->at("view")["backHref"], "/home") << c.screen;
  }
  // The game code is checked while opening, so a bad route yields an error and no screen, with the
  // same message the home screen gives for an unknown game.
  const auto unknown = call(table, "screen.open", {{"screen", "package-system"}, {"args", {{"lottoType", "abc"}}}});
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().message, "no game has the code abc");
}

TEST(AppReady, AnswersNullForTheScreenThatWasDrawn) {
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  CommandTable table;
  registerAppCommands(table, ui, documents, kNoAssets, kDevServerJournalFile);
  // Null is the success value. Leaving out screen, as in the next check, is an argument error.
  EXPECT_EQ(call(table, "app.ready", {{"screen", "home"}}), Json(nullptr));
  EXPECT_EQ(call(table, "app.ready", Json::object()).error().code, error_code::kBadArguments);
}

}  // namespace
}  // namespace qm73
