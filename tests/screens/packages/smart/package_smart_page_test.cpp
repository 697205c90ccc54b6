// The smart package screen driven through the screen commands as its view drives it: the
// wheel table loading on a worker, the guarantees' buttons following the pool, the random
// pick, and the orders it hands to the result screen.

#include "screens/packages/smart/package_smart_page.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <thread>

#include "../../../model/shipped_smart_array.h"
#include "../../command_caller.h"
#include "../../manual_dispatcher.h"
#include "../package_screen_test.h"
#include "model/list_ops.h"
#include "screens/core/screen_registry.h"

namespace qm73 {
namespace {

using Numbers = std::vector<int>;
using testing::call;
using testing::shippedSmartArrayDocument;

// Stands in for the view: the tests send events through the command table and read the answers,
// and look into the page itself through screen_ where they need more. The class hands itself to
// GridTaps, whose click() and pick() call sendOk() from outside, so sendOk() must stay public.
class PackageSmartPageTest : public ::testing::Test, public testing::GridTaps<PackageSmartPageTest> {
 public:
  CommandResult sendOk(const Json& event) {
    auto answer = send(event);
    EXPECT_TRUE(answer) << event.dump() << ": " << answer.error().message;
    return answer;
  }

 protected:
  void SetUp() override {
    registry_ = std::make_shared<ScreenRegistry>(ui_);
    // The factory lends each screen it opens the same smartArray_ and orders_, which is how a
    // table read on one visit is there on the next. screen_ does not own the page; it is replaced
    // by the next successful open and must not be used once its screen is closed.
    registry_->addKind("package-smart", [this](const Json& args, ScreenUpdater updater) {
      auto screen = PackageSmartPage::open(args, smartArray_, orders_, std::move(updater));
      if (screen) screen_ = static_cast<PackageSmartPage*>(screen->get());
      return screen;
    });
    registerScreenCommands(table_, registry_);
  }
  void TearDown() override {
    // The commands were registered with the registry, so the table goes before it. Both go before
    // the members are destroyed, since the registry works with ui_ and its factory captures the
    // fixture.
    table_ = CommandTable();
    registry_.reset();
  }

  // Opens the screen; with loaded, also waits until the table is in.
  Json open(const LottoType& lottoType, bool loaded = true) {
    auto opened = call(table_, "screen.open", {{"screen", "package-smart"}, {"args", {{"lottoType", lottoType}}}});
    EXPECT_TRUE(opened) << opened.error().message;
    if (!opened) return Json();
    id_ = opened->at("id").get<ScreenId>();
    version_ = opened->at("version").get<std::uint64_t>();
    // Waits just when the screen says it is busy. A later visit finds the table already kept, and
    // waiting then could run to the deadline for a change that does not come.
    return loaded && opened->at("busy").get<bool>() ? awaitChange() : *opened;
  }

  // What the view does while the model is busy: wait for a change past the view last
  // drawn, the UI thread running what the worker posts back.
  Json awaitChange() {
    std::optional<CommandResult> settled;
    registry_->awaitChange(id_, version_, Reply([&settled](CommandResult result) { settled = std::move(result); }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The worker's result reaches the screen when this thread runs it from ui_, so the loop must
    // keep pumping; it sleeps a moment only when nothing was queued. The deadline turns a load
    // that does not finish into a failure with a null view rather than a hang.
    while (!settled && std::chrono::steady_clock::now() < deadline) {
      if (ui_.runPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(settled && *settled) << "the screen did not change";
    return settled && *settled ? **settled : Json();
  }

  CommandResult send(const Json& event) {
    auto answer = call(table_, "screen.send", {{"id", id_}, {"event", event}});
    // Keeps the version of the newest answer, so a later awaitChange() asks for something newer
    // than this event's own change. A refused event brings no version and leaves the old one.
    if (answer) version_ = answer->at("version").get<std::uint64_t>();
    return answer;
  }
  Json view() const { return screen_->view(); }

  // Presses a guarantee's button and takes the order the result screen would open on.
  Order package(Guarantee guarantee) {
    const auto answer = send({{"op", "package"}, {"hit1", guarantee.hit1}, {"hit2", guarantee.hit2}});
    EXPECT_TRUE(answer) << answer.error().message;
    if (!answer) return {};
    const auto& effects = answer->at("effects");
    EXPECT_EQ(effects.size(), 1u);
    auto order = orders_->take({{"order", effects.at(0).at("order")}});
    EXPECT_TRUE(order.has_value()) << order.error();
    // The order taken is a local, and letting it go on return closes it as a closing result screen
    // would, so a test can call package() several times in a row.
    return order ? std::move(order->inputs) : Order{};
  }

  std::atomic<int> reads_ = 0;
  // The reader looks at this on the worker at the time of the read, so a test may swap it, but
  // only while no read is under way.
  std::optional<std::string> document_ = shippedSmartArrayDocument();  // none: the file is missing
  std::shared_ptr<SmartArrayData> smartArray_ =
      std::make_shared<SmartArrayData>([this]() -> std::expected<std::string, std::string> {
        ++reads_;
        if (!document_) return std::unexpected("the interface files hold no /assets/smart-array.json");
        return *document_;
      });
  std::shared_ptr<OrderHandOver> orders_ = std::make_shared<OrderHandOver>();
  testing::ManualDispatcher ui_;
  std::shared_ptr<ScreenRegistry> registry_;
  CommandTable table_;
  ScreenId id_ = 0;
  std::uint64_t version_ = 0;  // of the view last drawn
  PackageSmartPage* screen_ = nullptr;
};

// What the buttons show in parentheses, in button order.
std::vector<std::string> buttonCounts(const Json& view) {
  std::vector<std::string> counts;
  for (const auto& button : view.at("hitButtons")) {
    const auto label = button.at("label").get<std::string>();
    const auto open = label.find(" (");
    // Skips the two characters of " (" and drops the closing one. In UTF-8 "中五保四 (7柱)" has 19
    // bytes with " (" at 12, so the piece starts at 14 and is 19 - 12 - 3 = 4 bytes long: "7柱".
    counts.push_back(label.substr(open + 2, label.size() - open - 3));
    EXPECT_EQ(button.at("enabled").get<bool>(), counts.back() != "無") << label;
  }
  return counts;
}

TEST_F(PackageSmartPageTest, ReadsTheTableOnceOnAWorkerAndKeepsItForLaterVisits) {
  const auto opened = open("649", false);
  EXPECT_TRUE(opened.at("busy").get<bool>());
  EXPECT_EQ(opened.at("view")["loading"], "讀取聰明包牌資料中...");
  EXPECT_EQ(opened.at("view")["title"], "聰明包牌-大樂透");
  EXPECT_EQ(buttonCounts(opened.at("view")), std::vector<std::string>(8, "無"));
  // Each tap moves version_ on, so the wait below is for the table's arrival and not for one of
  // these changes.
  pick(rangeInclusive(1, 10));  // the pool may change meanwhile
  const auto loaded = awaitChange();
  EXPECT_FALSE(loaded.at("busy").get<bool>());
  EXPECT_EQ(loaded.at("view")["loading"], nullptr);
  EXPECT_EQ(loaded.at("effects"), Json::array());
  EXPECT_EQ(buttonCounts(loaded.at("view")),
            (std::vector<std::string>{"10柱", "20柱", "7柱", "50柱", "3柱", "14柱", "4柱", "30柱"}));
  ASSERT_TRUE(call(table_, "screen.close", {{"id", id_}}));

  const auto again = open("539", false);
  EXPECT_FALSE(again.at("busy").get<bool>());
  EXPECT_EQ(again.at("view")["loading"], nullptr);
  EXPECT_EQ(reads_, 1);
}

TEST_F(PackageSmartPageTest, ATableThatCannotBeReadAlertsGoesHomeAndIsReadAgainNextVisit) {
  const auto shipped = *document_;
  struct Case {
    const char* name;
    std::optional<std::string> document;
  };
  // Half a document breaks off in mid-JSON; the next has a line of five numbers; the third repeats
  // its first line as its last; the fourth makes the reader itself fail. Each must end in the same
  // three effects: a log entry, the alert, then the way home.
  const Case cases[] = {
      {"not JSON", shipped.substr(0, shipped.size() / 2)},
      {"a short line", R"({"6,7": {"7,5": [[1, 2, 3, 4, 5]]}})"},
      {"a line twice", R"({"6,8": {"3,3": [[1, 2, 3, 4, 5, 6], [1, 2, 3, 4, 7, 8], [1, 2, 3, 4, 5, 6]]}})"},
      {"no file", std::nullopt},
  };
  for (const auto& c : cases) {
    document_ = c.document;
    open("649", false);
    const auto failed = awaitChange();
    ASSERT_FALSE(failed.is_null()) << c.name;
    const auto& effects = failed.at("effects");
    ASSERT_EQ(effects.size(), 3u) << c.name;
    EXPECT_EQ(effects[0]["kind"], "log") << c.name;
    EXPECT_EQ(effects[1], effect::alert("讀取失敗", "無法讀取聰明包牌資料", "OK")) << c.name;
    EXPECT_EQ(effects[2], (Json{{"kind", "navigate"}, {"path", "/home"}, {"direction", "back"}})) << c.name;
    EXPECT_FALSE(failed.at("busy").get<bool>()) << c.name;
    EXPECT_EQ(failed.at("view")["loading"], nullptr) << c.name;
    EXPECT_EQ(smartArray_->loaded(), nullptr) << c.name << ": nothing kept";
    ASSERT_TRUE(call(table_, "screen.close", {{"id", id_}}));
  }
  document_ = shipped;
  EXPECT_TRUE(open("649", false).at("busy").get<bool>()) << "the next visit reads again";
  EXPECT_EQ(awaitChange().at("effects"), Json::array());
  // Four failed reads and the good one: the reader counts before it knows the outcome, and a
  // failure is not remembered.
  EXPECT_EQ(reads_, 5);
  EXPECT_NE(smartArray_->loaded(), nullptr);
}

TEST_F(PackageSmartPageTest, ButtonsShowEachGuaranteesLinesForThePool) {
  struct Case {
    const char* game;
    int main;
    Numbers zone2;
    bool randomZone2;
    std::vector<std::string> counts;
  };
  const std::vector<std::string> none649(8, "無"), none638(6, "無");
  // The pool is always 1 to main, so only its size varies. A size can have a wheel for one
  // guarantee and none for another: 649's fourth button shows 1548 at 18 numbers and none at 19,
  // while its second lasts until 25. 638 with 7 numbers shows nothing until the second zone is
  // settled, by a pick or by the random switch, and then gives the same counts as 649's first six
  // buttons.
  const Case cases[] = {
      {"649", 6, {}, false, none649},
      {"649", 7, {}, false, {"4柱", "5柱", "無", "6柱", "無", "無", "1柱", "無"}},
      {"649", 12, {}, false, {"15柱", "41柱", "14柱", "132柱", "6柱", "39柱", "14柱", "132柱"}},
      {"649", 15, {}, false, {"31柱", "117柱", "40柱", "600柱", "19柱", "148柱", "65柱", "789柱"}},
      {"649", 16, {}, false, {"38柱", "152柱", "52柱", "808柱", "26柱", "226柱", "90柱", "1264柱"}},
      {"649", 17, {}, false, {"44柱", "188柱", "66柱", "1224柱", "35柱", "344柱", "137柱", "1954柱"}},
      {"649", 18, {}, false, {"48柱", "236柱", "81柱", "1548柱", "42柱", "498柱", "198柱", "2931柱"}},
      {"649", 19, {}, false, {"60柱", "327柱", "115柱", "無", "54柱", "684柱", "284柱", "無"}},
      {"649", 20, {}, false, {"71柱", "400柱", "142柱", "無", "70柱", "857柱", "386柱", "無"}},
      {"649", 23, {}, false, {"無", "724柱", "無", "無", "無", "無", "無", "無"}},
      {"649", 24, {}, false, {"無", "784柱", "無", "無", "無", "無", "無", "無"}},
      {"649", 25, {}, false, {"無", "1010柱", "無", "無", "無", "無", "無", "無"}},
      {"649", 26, {}, false, none649},
      {"649", 49, {}, false, none649},
      {"539", 7, {}, false, {"5柱", "3柱", "9柱", "無", "3柱"}},
      {"539", 10, {}, false, {"17柱", "7柱", "51柱", "2柱", "14柱"}},
      {"539", 14, {}, false, {"43柱", "20柱", "231柱", "10柱", "69柱"}},
      {"539", 15, {}, false, {"55柱", "24柱", "300柱", "13柱", "96柱"}},
      {"539", 16, {}, false, {"65柱", "31柱", "416柱", "14柱", "132柱"}},
      {"539", 17, {}, false, {"68柱", "37柱", "492柱", "18柱", "176柱"}},
      {"539", 18, {}, false, {"94柱", "43柱", "670柱", "22柱", "223柱"}},
      {"539", 19, {}, false, {"108柱", "52柱", "846柱", "27柱", "296柱"}},
      {"539", 20, {}, false, {"133柱", "62柱", "1083柱", "32柱", "374柱"}},
      {"539", 21, {}, false, {"無", "無", "無", "無", "無"}},
      {"539", 39, {}, false, {"無", "無", "無", "240柱", "無"}},
      {"638", 7, {}, false, none638},
      {"638", 7, {3}, false, {"4柱", "5柱", "無", "6柱", "無", "無"}},
      {"638", 7, {}, true, {"4柱", "5柱", "無", "6柱", "無", "無"}},
      {"638", 38, {3}, false, none638},
  };
  for (const auto& c : cases) {
    open(c.game);
    pick(rangeInclusive(1, c.main), c.zone2);
    if (c.randomZone2) {
      ASSERT_TRUE(send({{"op", "selectRandomZone2"}, {"value", true}}));
    }
    EXPECT_EQ(buttonCounts(view()), c.counts) << c.game << " with " << c.main;
    ASSERT_TRUE(call(table_, "screen.close", {{"id", id_}}));
  }
}

TEST_F(PackageSmartPageTest, LabelsNameEachGuaranteeInChineseNumerals) {
  open("638");
  std::vector<std::string> labels;
  // view() returns by value; the named copy keeps the buttons alive while the loop walks them.
  const auto shown = view();
  for (const auto& button : shown.at("hitButtons")) labels.push_back(button.at("label").get<std::string>());
  EXPECT_EQ(labels, (std::vector<std::string>{"中三保三 (無)", "中四保四 (無)", "中五保四 (無)", "中五保五 (無)",
                                              "中六保四 (無)", "中六保五 (無)"}));
  pick(rangeInclusive(1, 10), {1});
  EXPECT_EQ(view().at("hitButtons")[2]["label"], "中五保四 (7柱)");
}

TEST_F(PackageSmartPageTest, PackagesTheWheelOverThePoolForTheChosenPeriods) {
  open("649");
  const Numbers pool{3, 8, 15, 22, 29, 36, 41, 44, 47, 49};
  pick(pool);
  ASSERT_TRUE(send({{"op", "selectMultiperiod"}, {"value", 3}}));
  const auto order = package({5, 4});
  EXPECT_EQ(order.lottoType, "649");
  EXPECT_EQ(order.multiperiod, 3);
  EXPECT_FALSE(order.isSystem);
  EXPECT_EQ(order.subtype, std::nullopt);
  EXPECT_EQ(order.multiplier, std::nullopt);
  ASSERT_EQ(order.draws.size(), 7u);
  for (const auto& draw : order.draws) {
    // Ten numbers in 649 give seven lines for this guarantee, and each must stay inside the pool.
    // The numbers are copied and sorted first because includes() needs both sides in ascending
    // order; the pool is written that way.
    auto numbers = draw.numbers;
    std::ranges::sort(numbers);
    EXPECT_TRUE(std::ranges::includes(pool, numbers));
  }
  EXPECT_EQ(screen_->numberGrid().getSelectedNumbers(), pool) << "the pool stays for the next press";

  ASSERT_TRUE(send({{"op", "clear"}}));
  pick({4, 9, 16, 25, 36, 42, 49});
  const auto single = package({7, 5});
  ASSERT_EQ(single.draws.size(), 1u);
  EXPECT_EQ(std::set<int>(single.draws[0].numbers.begin(), single.draws[0].numbers.end()).size(), 6u);
  EXPECT_EQ(package({5, 5}).draws.size(), 6u);
}

TEST_F(PackageSmartPageTest, MakesOneOrderPerTapUntilItsResultScreenCloses) {
  open("649");
  pick(rangeInclusive(1, 10));
  // Sends the press without taking the order, unlike package(), which would close it at once and
  // let the next press through.
  const auto press = [&](Guarantee guarantee) {
    const auto answer = send({{"op", "package"}, {"hit1", guarantee.hit1}, {"hit2", guarantee.hit2}});
    EXPECT_TRUE(answer) << answer.error().message;
    return answer ? answer->at("effects") : Json();
  };
  const auto first = press({5, 4});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(press({5, 4}), Json::array()) << "a double tap";
  EXPECT_EQ(press({3, 3}), Json::array()) << "another guarantee's button while the order is open";
  {
    // Taking the order is not enough to free the buttons; they are freed when resultScreen leaves
    // this block.
    const auto resultScreen = orders_->take({{"order", first.at(0).at("order")}});
    ASSERT_TRUE(resultScreen.has_value()) << resultScreen.error();
    EXPECT_EQ(press({5, 4}), Json::array()) << "a press while the result screen is open";
  }
  const auto again = press({3, 3});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.at(0).at("kind"), "openResult") << "a press once the result screen has closed";
}

TEST_F(PackageSmartPageTest, TheOrderLineSaysWhyEveryButtonIsOff) {
  const auto line = [](const char* text, bool ready) { return Json({{"text", text}, {"ready", ready}}); };
  open("649");
  EXPECT_EQ(view()["orderLine"], line("已選 0 個號碼 · 請選擇號碼", false));
  pick({1, 2, 3});
  EXPECT_EQ(view()["orderLine"], line("已選 3 個號碼 · 選3個號碼沒有可包的組合", false));
  pick(rangeInclusive(4, 10));
  EXPECT_EQ(view()["orderLine"], line("已選 10 個號碼", true));

  // The first screen stays open; id_, version_ and screen_ now follow the new one, so view() and
  // send() reach 638.
  open("638");
  pick(rangeInclusive(1, 9));
  EXPECT_EQ(view()["orderLine"], line("已選 9 個號碼，第二區 0 個 · 請選擇第二區號碼", false));
  ASSERT_TRUE(send({{"op", "selectRandomZone2"}, {"value", true}}));
  EXPECT_EQ(view()["orderLine"], line("已選 9 個號碼", true)) << "隨機 draws the second zone per line";
}

TEST_F(PackageSmartPageTest, ExplainsEachGuaranteeInWordsForThePool) {
  open("539");
  pick(rangeInclusive(1, 7));
  ASSERT_TRUE(send({{"op", "selectMultiperiod"}, {"value", 2}}));
  const auto answered = send({{"op", "explainGuarantees"}});
  ASSERT_TRUE(answered) << answered.error().message;
  const auto& shown = answered->at("effects");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["header"], "保證說明");
  const auto text = shown[0]["message"].get<std::string>();
  // 539 with seven numbers has 3 lines for this guarantee; 3 lines over 2 periods make 6 bets, so
  // 300元 comes to 50元 each.
  EXPECT_NE(text.find("中四保三：開出的號碼中有4個落在您選的7個號碼內時，至少有一注中3個（3注 2期 共300元）"),
            std::string::npos)
      << text;
  const auto lines = std::ranges::count(text, '\n') + 1;
  EXPECT_EQ(lines, static_cast<long>(screen_->offeredGuarantees().size())) << "a line per button";
  EXPECT_EQ(view()["headerButton"], Json({{"label", "保證說明"}, {"op", "explainGuarantees"}}));

  open("638");
  pick(rangeInclusive(1, 9));
  const auto withoutZone2 = send({{"op", "explainGuarantees"}});
  ASSERT_TRUE(withoutZone2);
  const auto said = withoutZone2->at("effects")[0]["message"].get<std::string>();
  // What stands in parentheses is the cost when an order can be made and otherwise the reason it
  // can't. Here the missing second zone must be named and not a missing wheel, which the last
  // check rules out.
  EXPECT_NE(said.find("中三保三：開出的號碼中有3個落在您選的9個號碼內時，至少有一注中3個（請選擇第二區號碼）"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("目前的選號沒有這個組合"), std::string::npos) << "9 numbers have a wheel for each guarantee";
}

TEST_F(PackageSmartPageTest, RefusesAButtonThatIsDisabledOrNotOffered) {
  open("638");
  pick(rangeInclusive(1, 9));
  // Two different refusals: 3,3 is on offer but disabled until a second-zone ball is picked, while
  // 7,5 is not offered for 638 and stays refused after the pick.
  for (const auto& [hit1, hit2] : {std::pair{3, 3}, std::pair{7, 5}}) {
    EXPECT_FALSE(send({{"op", "package"}, {"hit1", hit1}, {"hit2", hit2}})) << "自選 without a zone-2 pick";
  }
  click(2, true);
  EXPECT_TRUE(send({{"op", "package"}, {"hit1", 3}, {"hit2", 3}}));
  // The order made above is still waiting, when a good press would be answered with no effects. A
  // refusal here shows that the event is checked first; text in place of a number is refused in
  // the same way.
  EXPECT_FALSE(send({{"op", "package"}, {"hit1", 7}, {"hit2", 5}})) << "威力彩 offers no 中七保五";
  EXPECT_FALSE(send({{"op", "package"}, {"hit1", "3"}, {"hit2", 3}}));
  EXPECT_FALSE(call(table_, "screen.open", {{"screen", "package-smart"}, {"args", {{"lottoType", "6492"}}}}));
}

TEST_F(PackageSmartPageTest, SecondZoneIsOnePickOrDrawnPerLine) {
  open("638");
  // The second zone does not simply toggle here: 5 pushes out 2, and clicking 5 again does not
  // take it away, so a pick can be changed but not clicked off.
  pick(rangeInclusive(20, 28), {2, 5});
  EXPECT_EQ(screen_->numberGrid().getSelectedNumbersZone2(), Numbers{5}) << "a second pick replaces the first";
  click(5, true);
  EXPECT_EQ(screen_->numberGrid().getSelectedNumbersZone2(), Numbers{5}) << "a click on the pick keeps it";
  for (const auto& draw : package({4, 4}).draws) EXPECT_EQ(draw.zone2Numbers, Numbers{5});

  ASSERT_TRUE(send({{"op", "selectRandomZone2"}, {"value", true}}));
  EXPECT_EQ(view().at("grid")["zone2Rows"], nullptr) << "隨機 hides the zone-2 balls";
  EXPECT_EQ(view().at("randomZone2")["value"], true);
  std::set<int> drawn;
  for (const auto& draw : package({4, 4}).draws) {
    ASSERT_TRUE(draw.zone2Numbers && draw.zone2Numbers->size() == 1u);
    drawn.insert(draw.zone2Numbers->front());
  }
  // Needs a guarantee and a pool that give several lines, as one line could not show two values.
  // The set is ordered, so its first and last entries are the lowest and highest draw.
  EXPECT_GT(drawn.size(), 1u) << "each line draws its own";
  EXPECT_GE(*drawn.begin(), 1);
  EXPECT_LE(*drawn.rbegin(), ZONE2_COUNT);

  ASSERT_TRUE(send({{"op", "selectRandomZone2"}, {"value", false}}));
  EXPECT_NE(view().at("grid")["zone2Rows"], nullptr);
  // Switching to random hides the pick without forgetting it; ball 5 is used again with no new
  // click.
  for (const auto& draw : package({4, 4}).draws) EXPECT_EQ(draw.zone2Numbers, Numbers{5}) << "the earlier pick again";
}

TEST_F(PackageSmartPageTest, RandomPickAsksForACountAndPicksThatManyMainNumbers) {
  open("638");
  pick({1, 2, 3}, {6});
  const auto asked = send({{"op", "selectRandom"}});
  ASSERT_TRUE(asked);
  const auto& prompt = asked->at("effects").at(0);
  EXPECT_EQ(prompt["kind"], "prompt");
  EXPECT_EQ(prompt["header"], "隨機選號");
  EXPECT_EQ(prompt["message"], "請輸入隨機選號數量");
  EXPECT_EQ(prompt["input"], (Json{{"name", "count"}, {"placeholder", "選號數量"}, {"min", 1}, {"max", 38}}));
  EXPECT_EQ(prompt["answer"], (Json{{"op", "selectRandomAlertDismiss"}}));

  struct Case {
    const char* typed;
    const char* toast;  // null: the count is picked
    std::size_t picked;
  };
  // The refused inputs come first, so the three numbers picked above must outlast them. A fraction
  // is allowed if it leaves at least one: "0.5" is refused, while " 7.9 " is cut to 7 with its
  // spaces ignored. 39 is a proper count but more than 638's 38 balls, hence its own toast, and 38
  // takes them all.
  const Case cases[] = {
      {"", "選號數量輸入錯誤", 3},   {"0", "選號數量輸入錯誤", 3},
      {"-4", "選號數量輸入錯誤", 3}, {"0.5", "選號數量輸入錯誤", 3},
      {"十", "選號數量輸入錯誤", 3}, {"39", "選號數量不得大於總球號數", 3},
      {"12", nullptr, 12},           {" 7.9 ", nullptr, 7},
      {"38", nullptr, 38},
  };
  for (const auto& c : cases) {
    const auto answer = send({{"op", "selectRandomAlertDismiss"}, {"value", c.typed}});
    ASSERT_TRUE(answer) << c.typed;
    const auto expected = c.toast ? Json::array({effect::toast(c.toast)}) : Json::array();
    EXPECT_EQ(answer->at("effects"), expected) << c.typed;
    EXPECT_EQ(screen_->numberGrid().getSelectedNumbersCount(), c.picked) << c.typed;
    EXPECT_EQ(screen_->numberGrid().getSelectedNumbersZone2(), Numbers{6}) << c.typed << ": zone 2 untouched";
  }
  // With all 38 balls still selected, a new random pick could look the same as the old; with
  // three, an unwanted pick would show.
  ASSERT_TRUE(send({{"op", "selectRandomAlertDismiss"}, {"value", "3"}}));
  const auto before = screen_->numberGrid().getSelectedNumbers();
  EXPECT_TRUE(send({{"op", "selectRandomAlertDismiss"}}));
  EXPECT_EQ(screen_->numberGrid().getSelectedNumbers(), before) << "closed without an answer";
}

}  // namespace
}  // namespace qm73
