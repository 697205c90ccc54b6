// The system package screen driven by the events its view sends, and the order it hands
// to the result screen.

#include "screens/packages/system/package_system_page.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "../package_screen_test.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

using Numbers = std::vector<int>;

// Leaves the last member empty, and the second zone absent unless one is given. Absent and empty
// are different values of the optional, so a whole-Draw comparison also fails if a game without a
// second zone hands over an empty list.
Draw systemLine(Numbers numbers, std::optional<Numbers> zone2 = std::nullopt) {
  return {std::move(numbers), std::move(zone2), std::nullopt};
}

using PackageSystemPageTest = testing::PackageScreenTest<PackageSystemPage>;
using testing::oneTo;

// The order lines follow from combinations: 16 numbers in 649 give C(16,6) = 8008 bets at 50元,
// 400400元. In 638 the second zone multiplies them, 8008 × 8 = 64064 bets at 100元. Most minimums
// here are one more than a single bet takes, 7 for 649 and 5 for 四合, as fewer would leave one bet
// or none. 638 also takes 6 numbers, but then needs two in the second zone to reach 2 bets.
TEST_F(PackageSystemPageTest, EnablesPackagingOverEachGamesRangeAndSaysWhatItWouldSend) {
  struct Case {
    const char* game;
    int subtype;  // 0: the game has none
    int main, zone2;
    const char* orderLine;  // what 包牌 would send, or why it is off
    bool enabled;
  };
  const Case cases[] = {
      {"649", 0, 6, 0, "已選 6 個號碼 · 至少需選7個號碼", false},
      {"649", 0, 7, 0, "已選 7 個號碼 · 7注 1期 共350元", true},
      {"649", 0, 16, 0, "已選 16 個號碼 · 8008注 1期 共400400元", true},
      {"539", 0, 5, 0, "已選 5 個號碼 · 至少需選6個號碼", false},
      {"539", 0, 6, 0, "已選 6 個號碼 · 6注 1期 共300元", true},
      {"638", 0, 6, 1, "已選 6 個號碼，第二區 1 個 · 選6個號碼時，第二區至少需選2個號碼", false},
      {"638", 0, 6, 2, "已選 6 個號碼，第二區 2 個 · 2注 1期 共200元", true},
      {"638", 0, 7, 0, "已選 7 個號碼，第二區 0 個 · 請選擇第二區號碼", false},
      {"638", 0, 7, 1, "已選 7 個號碼，第二區 1 個 · 7注 1期 共700元", true},
      {"638", 0, 16, 8, "已選 16 個號碼，第二區 8 個 · 64064注 1期 共6406400元", true},
      {"638", 0, 5, 8, "已選 5 個號碼，第二區 8 個 · 至少需選6個號碼", false},
      {"6492", 2, 2, 0, "已選 2 個號碼 · 至少需選3個號碼", false},
      {"6492", 2, 3, 0, "已選 3 個號碼 · 二合 1倍 3注 1期 共75元", true},
      {"6492", 4, 3, 0, "已選 3 個號碼 · 至少需選5個號碼", false},
      {"6492", 4, 4, 0, "已選 4 個號碼 · 至少需選5個號碼", false},
      {"6492", 4, 5, 0, "已選 5 個號碼 · 四合 1倍 5注 1期 共125元", true},
      {"5392", 3, 4, 0, "已選 4 個號碼 · 三合 1倍 4注 1期 共100元", true},
      {"5392", 3, 10, 0, "已選 10 個號碼 · 三合 1倍 120注 1期 共3000元", true},
  };
  for (const auto& c : cases) {
    auto& screen = open(c.game);
    // The event goes out just for games with a play type, since 649 refuses it. It comes before
    // the picks so that the minimum in force is the row's own.
    if (c.subtype) {
      ASSERT_TRUE(send({{"op", "selectSubtype"}, {"value", c.subtype}}).has_value());
    }
    pick(oneTo(c.main), oneTo(c.zone2));
    const auto name = std::string(c.game) + " " + std::to_string(c.main) + "+" + std::to_string(c.zone2);
    // The same rule shows in four places: the page's own answer, the button's flag, the order line
    // and the fate of the press. The press comes last because it hands an order over when enabled;
    // when disabled the event itself must be refused, not just greyed out in the view.
    EXPECT_EQ(screen.canPackage(), c.enabled) << name;
    EXPECT_EQ(screen.view()["packageEnabled"], c.enabled) << name;
    EXPECT_EQ(screen.view()["orderLine"], Json({{"text", c.orderLine}, {"ready", c.enabled}})) << name;
    EXPECT_EQ(send({{"op", "package"}}).has_value(), c.enabled) << name;
  }
}

// Five numbers at 三合 make C(5,3) = 10 bets; 10 × 25元 × 3倍 × 2期 = 1500元. The bet count stays 10 in
// the text, as the multiple and the periods raise just the price.
TEST_F(PackageSystemPageTest, TheOrderLineFollowsThePeriodsAndTheMultiple) {
  auto& screen = open("6492");
  ASSERT_TRUE(send({{"op", "selectSubtype"}, {"value", 3}}));
  ASSERT_TRUE(send({{"op", "selectMultiplier"}, {"value", 3}}));
  ASSERT_TRUE(send({{"op", "selectMultiperiod"}, {"value", 2}}));
  pick({2, 11, 23, 37, 49});
  EXPECT_EQ(screen.view()["orderLine"]["text"], "已選 5 個號碼 · 三合 3倍 10注 2期 共1500元");
  // This text is worked out from the order handed over, not from the view, so the match shows that
  // the screen promised what was really sent.
  EXPECT_EQ(orderHeading(package()).text, "球號(系統 三合 3倍 10注 2期 共1500元)") << "the heading says the same";
}

// The comparison is strictly "above": 7 numbers cost 7 × 50 = 350元, which passes at a limit of 350
// and asks at 349, while 8 numbers cost 28 × 50 = 1400元 and ask. A limit of 0 turns the question
// off, so even 16 numbers at 400400元 go straight through.
TEST_F(PackageSystemPageTest, AnOrderAboveTheCountersAmountAsksFirst) {
  std::uint64_t amount = 350;
  // The lambda reads the local by reference, so each row changes the limit without a new
  // OrderHandOver. The replacement must be in place before open(), because a page receives its
  // OrderHandOver when it is opened.
  orders_ = std::make_shared<OrderHandOver>([&amount] { return amount; });
  struct Case {
    std::uint64_t amount;
    int numbers;
    bool asks;
  };
  const Case cases[] = {{350, 7, false}, {349, 7, true}, {350, 8, true}, {0, 16, false}};
  for (const auto& c : cases) {
    amount = c.amount;
    open("649");
    pick(oneTo(c.numbers));
    // Counted before the press because earlier rows may have left orders waiting; just the
    // difference made by this press matters.
    const auto waiting = orders_->waitingCount();
    const auto pressed = send({{"op", "package"}});
    ASSERT_TRUE(pressed && pressed->size() == 1);
    const auto name = std::to_string(c.numbers) + " numbers over " + std::to_string(c.amount) + "元";
    if (!c.asks) {
      EXPECT_EQ(pressed->at(0)["kind"], "openResult") << name;
      continue;
    }
    const auto& asked = pressed->at(0);
    EXPECT_EQ(asked["kind"], "confirm") << name;
    EXPECT_EQ(orders_->waitingCount(), waiting) << name << ": nothing is sent before 送出";
    EXPECT_EQ(asked["answer"], Json::parse(R"({"op":"package","confirmed":true})")) << name;
    EXPECT_TRUE(asked["cancel"].is_null()) << name << ": 取消 sends nothing";
    // Sends back the very event the question carried, as the view would on 送出. Its confirmed flag
    // is what lets the same order through without being asked again.
    const auto confirmed = send(asked["answer"]);
    ASSERT_TRUE(confirmed && confirmed->size() == 1);
    EXPECT_EQ(confirmed->at(0)["kind"], "openResult") << name << ": once 送出";
  }
}

// C(16,6) = 8008 times 8 second-zone numbers is 64064 bets, at 100元 each 6406400元. The message
// must carry both that price and the limit passed, here 20000元.
TEST_F(PackageSystemPageTest, TheQuestionNamesTheOrdersBetsPeriodsAndPrice) {
  orders_ = std::make_shared<OrderHandOver>([] { return std::uint64_t{20000}; });
  open("638");
  pick(oneTo(16), oneTo(8));
  const auto asked = send({{"op", "package"}});
  ASSERT_TRUE(asked && asked->size() == 1);
  EXPECT_EQ(asked->at(0)["header"], "確認大額訂單");
  EXPECT_EQ(asked->at(0)["message"], "這筆訂單 64064注 1期 共6406400元，超過20000元，確定要送出嗎？");
  EXPECT_EQ(asked->at(0)["okText"], "送出");
  EXPECT_EQ(asked->at(0)["cancelText"], "取消");
}

// Seven numbers are the fewest 649 can package, so the button is live when the shared check starts
// tapping.
TEST_F(PackageSystemPageTest, MakesOneOrderPerTapUntilItsResultScreenCloses) {
  open("649");
  pick(oneTo(7));
  expectOneOrderPerTap();
}

// Two checks run on typed text: first its form, one or two digits with an optional z or Z for the
// second zone, then the range of the game. So "0" and "50" are well formed and get the range
// message, while "123" and "7a" get the form message. A second-zone number in a game that has none
// gets its own message.
TEST_F(PackageSystemPageTest, TypedNumbersToggleTheirBallsThroughTheSameRule) {
  struct Case {
    const char* game;
    const char* typed;
    const char* toast;  // none: the ball toggles
  };
  const Case cases[] = {
      {"649", "7", nullptr},
      {"649", "07", nullptr},
      {"649", "49", nullptr},
      {"649", "50", "號碼須在1到49之間"},
      {"649", "0", "號碼須在1到49之間"},
      {"649", "z3", "沒有可選的第二區號碼"},
      {"649", "", "請輸入1到2位數字的號碼"},
      {"649", "123", "請輸入1到2位數字的號碼"},
      {"649", "7a", "請輸入1到2位數字的號碼"},
      {"638", "z3", nullptr},
      {"638", "Z8", nullptr},
      {"638", "z9", "第二區號碼須在1到8之間"},
      {"638", "38", nullptr},
      {"539", "40", "號碼須在1到39之間"},
  };
  for (const auto& c : cases) {
    auto& screen = open(c.game);
    const auto answered = send({{"op", "typeNumber"}, {"typed", c.typed}});
    // A refused number is still an answered event: the refusal travels as a toast effect, not as
    // an error.
    ASSERT_TRUE(answered) << c.typed;
    // Adding both zones lets one count serve plain and z-prefixed rows. The screen is freshly
    // opened, so the sum is 1 after a toggle and 0 after a refusal.
    const auto picked =
        screen.numberGrid().getSelectedNumbersCount() + screen.numberGrid().getSelectedNumbersZone2Count();
    if (c.toast) {
      EXPECT_EQ(*answered, Effects::array({effect::toast(c.toast)})) << c.game << " " << c.typed;
      EXPECT_EQ(picked, 0u) << c.game << " " << c.typed;
    } else {
      EXPECT_EQ(*answered, Effects::array()) << c.game << " " << c.typed;
      EXPECT_EQ(picked, 1u) << c.game << " " << c.typed;
    }
  }
  auto& screen = open("649");
  // "07" and "7" name the same ball, so the last entry takes 7 off again and leaves 1 to 6.
  for (const auto* typed : {"01", "02", "03", "04", "05", "06", "07", "7"})
    send({{"op", "typeNumber"}, {"typed", typed}});
  EXPECT_EQ(screen.numberGrid().getSelectedNumbers(), oneTo(6)) << "typed again, 7 goes as a tap would take it";
  // Ten more on top of the six reach the limit of 16, so the 17 typed next finds no room.
  pick(rangeInclusive(7, 16));
  ASSERT_TRUE(send({{"op", "typeNumber"}, {"typed", "17"}}));
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), 16u) << "a 17th number is refused as a tap is";
}

// Picks one number beyond each game's limit and expects the extra one to be dropped while the
// earlier picks stay.
TEST_F(PackageSystemPageTest, StopsSilentlyAtTheMostNumbersAnEntryHolds) {
  const std::pair<const char*, int> limits[] = {{"649", 16}, {"638", 16}, {"539", 16}, {"6492", 10}, {"5392", 10}};
  for (const auto& [game, most] : limits) {
    auto& screen = open(game);
    pick(oneTo(most + 1));
    EXPECT_EQ(screen.numberGrid().getSelectedNumbers(), oneTo(most)) << game;
    // The event's index counts from zero, so index 16 in 649 is ball 17, one not yet picked. An
    // empty effect list means the event was accepted but changed nothing and showed no toast.
    EXPECT_EQ(send({{"op", "clickNumber"}, {"index", most}, {"zone2", false}})->size(), 0u) << game << ": no word";
    // Taking 1 off frees a place, and the ball refused a moment ago now goes in. This shows that
    // the limit looks at the current count and does not lock the grid once reached.
    click(1);
    click(most + 1);
    EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), static_cast<std::size_t>(most)) << game;
    EXPECT_TRUE(screen.numberGrid().getSelectedNumbers().back() == most + 1) << game;
  }
  auto& zone2 = open("638");
  pick(oneTo(16), oneTo(8));
  EXPECT_EQ(zone2.numberGrid().getSelectedNumbersZone2Count(), 8u) << "the second zone has no limit";
}

// The screen opens on 二合, whose minimum is 3, so three numbers are enough at first. 四合 raises the
// minimum to 5: the same three picks stay but can no longer be packaged until two more join them.
TEST_F(PackageSystemPageTest, ChangingThePlayTypeKeepsThePickAndMovesTheMinimum) {
  auto& screen = open("6492");
  pick({5, 9, 12});
  EXPECT_TRUE(screen.canPackage());
  ASSERT_TRUE(send({{"op", "selectSubtype"}, {"value", 4}}).has_value());
  EXPECT_EQ(screen.getMinSelection(), 5);
  EXPECT_FALSE(screen.canPackage());
  EXPECT_EQ(screen.numberGrid().getSelectedNumbers(), (Numbers{5, 9, 12}));
  pick({20, 30});
  EXPECT_TRUE(screen.canPackage());
}

// Picks are made out of order on purpose, since the order handed over must hold them ascending in
// both zones. Play type and multiple must be absent for 649, not zero. The price checks the
// periods too: 7 bets × 50元 × 3期 = 1050元.
TEST_F(PackageSystemPageTest, HandsTheResultScreenExactlyTheSystemEntry) {
  open("649");
  pick({30, 2, 17, 5, 44, 9, 21});
  ASSERT_TRUE(send({{"op", "selectMultiperiod"}, {"value", 3}}).has_value());
  const auto order649 = package();
  EXPECT_EQ(order649.lottoType, "649");
  EXPECT_EQ(order649.multiperiod, 3);
  ASSERT_EQ(order649.draws.size(), 1u);
  EXPECT_EQ(order649.draws[0], systemLine({2, 5, 9, 17, 21, 30, 44}));
  EXPECT_TRUE(order649.isSystem);
  EXPECT_FALSE(order649.subtype.has_value());
  EXPECT_FALSE(order649.multiplier.has_value());
  EXPECT_EQ(orderHeading(order649).text, "球號(系統 7注 3期 共1050元 )");

  open("638");
  pick({6, 1, 2, 3, 4, 5}, {5, 2});
  const auto order638 = package();
  EXPECT_EQ(order638.draws.at(0), systemLine({1, 2, 3, 4, 5, 6}, Numbers{2, 5}));
  EXPECT_EQ(orderHeading(order638).text, "球號(系統 2注 1期 共200元 )");

  // The numbers come before the play type here, the reverse of the first test, and must survive
  // the change. Ten bets × 25元 × 3倍 = 750元.
  open("6492");
  pick({1, 2, 3, 4, 5});
  ASSERT_TRUE(send({{"op", "selectSubtype"}, {"value", 3}}).has_value());
  ASSERT_TRUE(send({{"op", "selectMultiplier"}, {"value", 3}}).has_value());
  const auto order6492 = package();
  EXPECT_EQ(order6492.draws.at(0), systemLine({1, 2, 3, 4, 5}));
  EXPECT_EQ(order6492.subtype, 3);
  EXPECT_EQ(order6492.multiplier, 3);
  EXPECT_EQ(orderHeading(order6492).text, "球號(系統 三合 3倍 10注 1期 共750元)");
}

TEST_F(PackageSystemPageTest, ClearEmptiesBothZonesAndPackagingLeavesTheScreenAsItWas) {
  auto& screen = open("638");
  pick({1, 2, 3, 4, 5, 6, 7}, {3});
  // Taken before packaging so that the whole view can be compared afterwards: handing an order
  // over must not clear the picks or reset the choices. Emptying the grid is left to the clear
  // event.
  const auto before = screen.view();
  package();
  EXPECT_EQ(screen.view(), before);
  ASSERT_TRUE(send({{"op", "clear"}}).has_value());
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), 0u);
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersZone2Count(), 0u);
  EXPECT_FALSE(screen.view()["packageEnabled"]);
}

TEST_F(PackageSystemPageTest, ShowsTheTitleAndTheChoicesOfTheGame) {
  const auto view649 = open("649").view();
  EXPECT_EQ(view649["title"], "系統投注-大樂透");
  EXPECT_EQ(view649["backHref"], "/home");
  EXPECT_EQ(view649["clearLabel"], " 重選 ");
  EXPECT_EQ(view649["packageLabel"], " 包牌 ");
  EXPECT_TRUE(view649["choices"]["subtype"].is_null());
  EXPECT_TRUE(view649["choices"]["multiplier"].is_null());
  const auto& periods = view649["choices"]["multiperiod"];
  EXPECT_EQ(periods["label"], "多期");
  EXPECT_EQ(periods["okText"], "確定");
  EXPECT_EQ(periods["cancelText"], "取消");
  EXPECT_EQ(periods["options"].size(), 10u);
  EXPECT_EQ(periods["options"][9], Json({{"value", 10}, {"label", "10期"}}));
  // Choices are checked on the page as well as in the view: a play type for a game without one, or
  // an eleventh period where the list ends at 10, is refused.
  EXPECT_FALSE(send({{"op", "selectSubtype"}, {"value", 3}}).has_value()) << "649 has no play type";
  EXPECT_FALSE(send({{"op", "selectMultiperiod"}, {"value", 11}}).has_value());

  const auto view5392 = open("5392").view();
  EXPECT_EQ(view5392["title"], "系統投注-39樂合彩");
  EXPECT_EQ(view5392["choices"]["subtype"], Json::parse(R"({"value":2,"options":[{"value":2,"label":"二合"},
      {"value":3,"label":"三合"},{"value":4,"label":"四合"}]})"));
  EXPECT_EQ(view5392["choices"]["multiplier"]["label"], "倍數");
  EXPECT_EQ(view5392["choices"]["multiplier"]["options"][0], Json({{"value", 1}, {"label", "1倍"}}));

  // Opening fails, rather than falling back to some default, for an unknown game or a negative
  // window width.
  EXPECT_FALSE(PackageSystemPage::open({{"lottoType", "650"}}, orders_).has_value());
  EXPECT_FALSE(PackageSystemPage::open({{"lottoType", "649"}, {"windowWidth", -3}}, orders_).has_value());
}

}  // namespace
}  // namespace qm73
