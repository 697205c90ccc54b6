// The limit package screen driven by the events its view sends: the budget and its
// prompt, the periods, 主支, the two modes, and the orders it hands to the result screen.

#include "screens/packages/limit/package_limit_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "../package_screen_test.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

using Numbers = std::vector<int>;

// The whole effect list a refusal returns. Comparing against it also shows that no other effect
// comes with the toast.
Json toast(const std::string& message) { return Json::array({effect::toast(message)}); }

// Each helper sends one event, or the prompt and its answer, and hands back the effects, so a test
// can check for an empty list when a choice is accepted or a toast when it is refused.
class PackageLimitPageTest : public testing::PackageScreenTest<PackageLimitPage> {
 protected:
  Effects setSwitch(const char* op, bool value) { return sendOk({{"op", op}, {"value", value}}); }
  Effects choosePeriods(int periods) { return sendOk({{"op", "selectMultiperiod"}, {"value", periods}}); }
  // Chooses "自行設定金額" and answers its prompt with the text typed.
  Effects typeAmount(const std::string& typed) {
    // -1 is the value of the option that asks for an amount, not an amount. It has to be sent
    // first, as the answer below belongs to the prompt it opens.
    const auto prompt = sendOk({{"op", "packageLimitChanged"}, {"value", -1}});
    EXPECT_EQ(prompt.size(), 1u);
    return sendOk({{"op", "customPackageLimit"}, {"value", typed}});
  }
};

using testing::oneTo;

TEST_F(PackageLimitPageTest, SpendsTheBudgetOnAsManyDistinctLinesAsItBuys) {
  struct Case {
    const char* game;
    int amount;  // a preset, or typed in
    int periods;
    std::size_t lines;
    const char* heading;
  };
  // The line count is the amount divided by the cost of one line over all periods, rounded down.
  // 638 with 1500 for 2 periods: 1500 / (100 * 2) gives 7 lines, and the heading shows the 1400
  // spent, not the budget.
  const Case cases[] = {
      {"649", 250, 1, 5, "球號( 5注 1期 共250元 )"},   {"649", 250, 2, 2, "球號( 2注 2期 共200元 )"},
      {"649", 300, 1, 6, "球號( 6注 1期 共300元 )"},   {"649", 2000, 10, 4, "球號( 4注 10期 共2000元 )"},
      {"539", 1000, 3, 6, "球號( 6注 3期 共900元 )"},  {"638", 500, 1, 5, "球號( 5注 1期 共500元 )"},
      {"638", 1500, 2, 7, "球號( 7注 2期 共1400元 )"}, {"649", 200000, 1, 4000, "球號( 4000注 1期 共200000元 )"},
  };
  for (const auto& c : cases) {
    auto& screen = open(c.game);
    const auto& presets = screen.amounts().packageLimits();
    // An amount that is not among the offered options is refused when sent as a choice, so it has
    // to go through the prompt.
    if (std::ranges::find(presets, c.amount) == presets.end()) {
      EXPECT_EQ(typeAmount(std::to_string(c.amount)).size(), 0u);
    } else {
      sendOk({{"op", "packageLimitChanged"}, {"value", c.amount}});
    }
    // Comes after the amount because periods are checked against the current budget. Ten periods
    // at 50 need 500, which the starting 250 would not cover.
    EXPECT_EQ(choosePeriods(c.periods).size(), 0u);
    // Picks the whole range so that the number of possible lines never limits the count, only the
    // budget does. 638 also needs a second-zone number before it can package.
    pick(oneTo(findGame(c.game)->numbersCount), std::string(c.game) == "638" ? Numbers{3} : Numbers{});
    const auto name = std::string(c.game) + " " + std::to_string(c.amount) + "元 " + std::to_string(c.periods) + "期";
    EXPECT_EQ(screen.getResultDrawCount(), c.lines) << name;
    const auto order = package();
    EXPECT_EQ(order.draws.size(), c.lines) << name;
    EXPECT_EQ(order.multiperiod, c.periods) << name;
    EXPECT_FALSE(order.isSystem || order.subtype || order.multiplier) << name;
    EXPECT_EQ(orderHeading(order).text, c.heading) << name;
  }
}

TEST_F(PackageLimitPageTest, MakesOneOrderPerTapUntilItsResultScreenCloses) {
  open("649");
  // Seven numbers make 7 different lines, enough for the 5 that the starting 250 buys.
  pick(oneTo(7));
  expectOneOrderPerTap();
}

TEST_F(PackageLimitPageTest, EnablesPackagingExactlyWhenThePickHoldsTheLines) {
  struct Case {
    const char* name;
    const char* game;
    Numbers required, others, zone2;
    int amount;
    const char* orderLine;  // what 包牌 would send, or why it is off
    bool enabled;
  };
  // The cases stand in pairs around the limit. With r required numbers and n others, a 649 pick
  // holds C(n, 6 - r) lines: 2 and 6 give C(6, 4) = 15, so 750 (15 lines) is allowed and 800 (16
  // lines) is not. The later cases fix which reason is shown, for instance that a missing main
  // number is named even when a second-zone number is chosen.
  const Case cases[] = {
      {"6 numbers, one line for 5",
       "649",
       {},
       oneTo(6),
       {},
       250,
       "已選 6 個號碼 · 號碼不足，組不成5注不同的號碼",
       false},
      {"7 numbers, 7 lines for 5", "649", {}, oneTo(7), {}, 250, "已選 7 個號碼 · 5注 1期 共250元", true},
      {"7 numbers, 7 lines for 7", "649", {}, oneTo(7), {}, 350, "已選 7 個號碼 · 7注 1期 共350元", true},
      {"7 numbers, 7 lines for 8",
       "649",
       {},
       oneTo(7),
       {},
       400,
       "已選 7 個號碼 · 號碼不足，組不成8注不同的號碼",
       false},
      {"2 主支 + 6, 15 lines for 15", "649", {10, 20}, oneTo(6), {}, 750, "已選 8 個號碼 · 15注 1期 共750元", true},
      {"2 主支 + 6, 15 lines for 16",
       "649",
       {10, 20},
       oneTo(6),
       {},
       800,
       "已選 8 個號碼 · 號碼不足，組不成16注不同的號碼",
       false},
      {"5 主支 + 44, 44 lines for 44",
       "649",
       oneTo(5),
       rangeInclusive(6, 49),
       {},
       2200,
       "已選 49 個號碼 · 44注 1期 共2200元",
       true},
      {"5 主支 + 44, 44 lines for 4000",
       "649",
       oneTo(5),
       rangeInclusive(6, 49),
       {},
       200000,
       "已選 49 個號碼 · 號碼不足，組不成4000注不同的號碼",
       false},
      {"no number", "649", {}, {}, {}, 250, "已選 0 個號碼 · 請選擇號碼", false},
      {"638, no number", "638", {}, {}, {8}, 250, "已選 0 個號碼，第二區 1 個 · 請選擇號碼", false},
      {"2 主支 and no other number", "649", {10, 20}, {}, {}, 250, "已選 2 個號碼 · 請選擇非主支號碼", false},
      {"638 without zone 2", "638", {}, oneTo(38), {}, 500, "已選 38 個號碼，第二區 0 個 · 請選擇第二區號碼", false},
      {"638 with zone 2", "638", {}, oneTo(38), {8}, 500, "已選 38 個號碼，第二區 1 個 · 5注 1期 共500元", true},
  };
  for (const auto& c : cases) {
    auto& screen = open(c.game);
    typeAmount(std::to_string(c.amount));
    if (!c.required.empty()) {
      // Turning the switch on makes clicks pick required numbers. They have to be picked before
      // the second switch turns clicks over to the others.
      setSwitch("useRequiredNumbersChanged", true);
      pick(c.required);
      setSwitch("selectingRequiredNumbersChanged", false);
    }
    pick(c.others, c.zone2);
    // The model, the order line, the button state and the answer to a real press are each checked,
    // so that none of them can disagree with the rest.
    EXPECT_EQ(screen.canPackage(), c.enabled) << c.name;
    EXPECT_EQ(screen.view()["orderLine"], Json({{"text", c.orderLine}, {"ready", c.enabled}})) << c.name;
    EXPECT_EQ(screen.view()["packageEnabled"], c.enabled) << c.name;
    const auto pressed = send({{"op", "package"}});
    EXPECT_EQ(pressed.has_value(), c.enabled) << c.name;
  }
}

TEST_F(PackageLimitPageTest, TheOrderLineWhileTheAmountIsTypedAndInTheRotationMode) {
  auto& screen = open("649");
  pick(oneTo(7));
  // The prompt stays open here, so the order line has no amount to count with and asks for one,
  // although the numbers are enough.
  const auto prompt = sendOk({{"op", "packageLimitChanged"}, {"value", -1}});
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_EQ(screen.view()["orderLine"]["text"], "已選 7 個號碼 · 請輸入包牌金額");
  sendOk({{"op", "customPackageLimit"}, {"value", "600"}});
  // 600 buys 12 lines at 50 each, but 7 numbers make only 7.
  EXPECT_EQ(screen.view()["orderLine"]["text"], "已選 7 個號碼 · 號碼不足，組不成12注不同的號碼");

  setSwitch("packageAllModeChanged", true);
  // Changing the mode clears the grid, so the count falls to 0 and the reason shown is that of the
  // new mode.
  EXPECT_EQ(screen.view()["orderLine"], Json({{"text", "已選 0 個號碼 · 請選擇每注都要的號碼"}, {"ready", false}}));
  pick({7, 30});
  // The 47 other numbers go four to a line beside the 2 fixed ones, 47 / 4 rounded up to 12 lines.
  // That the price equals the 600 typed above is chance: this mode does not use the budget.
  EXPECT_EQ(screen.view()["orderLine"]["text"], "已選 2 個號碼 · 12注 1期 共600元");
  EXPECT_EQ(package().draws.size(), 12u);
}

TEST_F(PackageLimitPageTest, EveryLineHoldsTheRequiredNumbersAndFourOfTheOthers) {
  auto& screen = open("649");
  setSwitch("useRequiredNumbersChanged", true);
  // Picked in descending order to show that getRequiredNumbers returns them sorted.
  pick({44, 3});
  setSwitch("selectingRequiredNumbersChanged", false);
  pick({1, 9, 17, 25, 33, 41});
  EXPECT_EQ(screen.getRequiredNumbers(), (Numbers{3, 44}));
  EXPECT_EQ(screen.getOptionalNumbers(), (Numbers{1, 9, 17, 25, 33, 41}));
  EXPECT_EQ(screen.getChooseCount(), 4);
  // 750 / 50 = 15 lines, exactly the C(6, 4) = 15 ways to add four of the six others, so every
  // possible line must come up.
  typeAmount("750");
  const auto order = package();
  ASSERT_EQ(order.draws.size(), 15u);
  std::set<Numbers> lines;
  for (const auto& line : order.draws) {
    EXPECT_TRUE(std::ranges::find(line.numbers, 3) != line.numbers.end());
    EXPECT_TRUE(std::ranges::find(line.numbers, 44) != line.numbers.end());
    auto numbers = line.numbers;
    // Sorted before going into the set, because the same numbers in another order are the same
    // line and would otherwise count as two.
    std::ranges::sort(numbers);
    lines.insert(std::move(numbers));
  }
  EXPECT_EQ(lines.size(), 15u) << "all C(6, 4) lines, each once";
}

TEST_F(PackageLimitPageTest, ATypedAmountBecomesTheFifthOptionOrIsRefused) {
  auto& screen = open("649");
  const auto prompt = sendOk({{"op", "packageLimitChanged"}, {"value", -1}});
  EXPECT_EQ(prompt, Json::parse(R"json([{"kind":"prompt","header":"請輸入包牌金額","message":"",
      "input":{"name":"packageLimit","placeholder":"金額(元)","min":50,"max":null},"cancelText":"取消",
      "okText":"確定","answer":{"op":"customPackageLimit"},"cancel":{"op":"customPackageLimitCancelled"}}])json"));
  // While the prompt is open the amount is -1, which keeps packaging off until an amount is given
  // or the prompt is cancelled.
  EXPECT_EQ(screen.amounts().packageLimit(), -1);
  EXPECT_FALSE(screen.canPackage()) << "nothing is bought while the prompt is open";
  sendOk({{"op", "customPackageLimit"}, {"value", "300"}});
  EXPECT_EQ(screen.amounts().packageLimits(), (Numbers{250, 500, 1000, 2000, 300}));
  EXPECT_EQ(screen.amounts().packageLimit(), 300);
  EXPECT_EQ(screen.view()["packageLimit"]["options"][4], Json({{"value", 300}, {"label", "300元"}}));
  EXPECT_EQ(screen.view()["packageLimit"]["options"][5], Json({{"value", -1}, {"label", "自行設定金額"}}));
  EXPECT_EQ(typeAmount("800"), Json::array());
  // A second typed amount replaces the first in the fifth place, so the list does not grow with
  // each one.
  EXPECT_EQ(screen.amounts().packageLimits(), (Numbers{250, 500, 1000, 2000, 800}));

  struct Refusal {
    std::string typed;
    const char* game;
    std::string toastText;
  };
  // The limits depend on the game's price: 99 is enough for one line of 649 but not of 638. Text
  // without a number counts as too small. 200000.5 is refused although 200000 is allowed, so the
  // upper limit is checked before the fraction is dropped.
  const Refusal refusals[] = {
      {"40", "649", "金額不得小於單注金額(50元)"},  {"", "649", "金額不得小於單注金額(50元)"},
      {"abc", "539", "金額不得小於單注金額(50元)"}, {"-300", "649", "金額不得小於單注金額(50元)"},
      {"99", "638", "金額不得小於單注金額(100元)"}, {"250000", "649", "金額不得大於200,000元"},
      {"200000.5", "649", "金額不得大於200,000元"}, {"1e30", "638", "金額不得大於200,000元"},
  };
  for (const auto& r : refusals) {
    auto& refusing = open(r.game);
    // Sets a custom amount first, so the checks below can tell a return to the first preset from
    // an amount that was simply left alone, and can see that the custom option survives the
    // refusal.
    typeAmount("1200");
    const auto before = refusing.amounts().packageLimits();
    EXPECT_EQ(typeAmount(r.typed), toast(r.toastText)) << "'" << r.typed << "'";
    EXPECT_EQ(refusing.amounts().packageLimit(), before.front()) << "'" << r.typed << "': the first preset";
    EXPECT_EQ(refusing.amounts().packageLimits(), before) << "'" << r.typed << "': the options stay";
  }
  open("649");
  // Spaces around the number are accepted and the fraction is cut, not rounded: 299.9 becomes 299,
  // which buys 5 lines where 300 would buy 6.
  EXPECT_EQ(typeAmount(" 299.9 "), Json::array());
  EXPECT_EQ(screen_->amounts().packageLimit(), 299) << "whole 元";
  EXPECT_EQ(screen_->getResultDrawCount(), 5u);
}

TEST_F(PackageLimitPageTest, ACancelledPromptGoesBackToTheFirstPreset) {
  auto& screen = open("638");
  sendOk({{"op", "packageLimitChanged"}, {"value", 1500}});
  sendOk({{"op", "packageLimitChanged"}, {"value", -1}});
  sendOk({{"op", "customPackageLimitCancelled"}});
  // Not the 1500 chosen before the prompt: a cancel does not bring back the earlier amount.
  EXPECT_EQ(screen.amounts().packageLimit(), 500);
  EXPECT_EQ(screen.view()["packageLimit"]["value"], 500);
  EXPECT_FALSE(send({{"op", "packageLimitChanged"}, {"value", 750}}).has_value()) << "not offered";
  EXPECT_FALSE(send({{"op", "customPackageLimit"}, {"value", 750}}).has_value()) << "the prompt answers text";
}

TEST_F(PackageLimitPageTest, RefusesPeriodsTheBudgetCannotPayForAndKeepsThePrevious) {
  auto& screen = open("649");
  EXPECT_EQ(choosePeriods(2).size(), 0u);
  // One line over 10 periods costs 500, more than the starting 250. The earlier 2 periods stay in
  // force.
  EXPECT_EQ(choosePeriods(10), toast("您所選的包牌金額不足投注10期"));
  EXPECT_EQ(screen.multiperiod(), 2);
  EXPECT_EQ(screen.view()["multiperiod"]["value"], 2) << "the chooser shows 2期 again";
  EXPECT_EQ(choosePeriods(6), toast("您所選的包牌金額不足投注6期"));
  // 5 * 50 = 250 uses up the budget exactly and is allowed, while the 6 periods before it needed
  // 300.
  EXPECT_EQ(choosePeriods(5).size(), 0u);
  EXPECT_EQ(screen.multiperiod(), 5);
  EXPECT_FALSE(send({{"op", "selectMultiperiod"}, {"value", 11}}).has_value());

  // The amount is not compared with the periods: a smaller one can buy no line at all.
  open("649");
  // The larger amount comes first, or the 10 periods would be refused and the case never reached.
  sendOk({{"op", "packageLimitChanged"}, {"value", 2000}});
  choosePeriods(10);
  sendOk({{"op", "packageLimitChanged"}, {"value", 250}});
  pick(oneTo(49));
  // One line over 10 periods needs 500 and the amount is now 250, so the division gives 0 lines
  // even with all 49 numbers picked.
  EXPECT_EQ(screen_->getResultDrawCount(), 0u);
  EXPECT_FALSE(screen_->canPackage()) << "an order of no lines";

  // 輪轉號碼 spends no budget: any periods go.
  open("649");
  setSwitch("packageAllModeChanged", true);
  EXPECT_EQ(choosePeriods(10).size(), 0u);
  EXPECT_EQ(screen_->multiperiod(), 10);
}

TEST_F(PackageLimitPageTest, StopsFixedNumbersOneShortOfALine) {
  const std::string tooMany = "主支號碼數量須小於開獎球號數量";
  struct Case {
    const char* game;
    bool rotation;
    int mostFixed;
  };
  // The limit is the numbers of one line less one: 5 for 649 and 638, 4 for 539. It holds in both
  // modes, so that every line has room for at least one other number.
  for (const Case c : {Case{"649", true, 5}, Case{"539", true, 4}, Case{"638", false, 5}, Case{"539", false, 4}}) {
    auto& screen = open(c.game);
    if (c.rotation) {
      setSwitch("packageAllModeChanged", true);
    } else {
      setSwitch("useRequiredNumbersChanged", true);
    }
    pick(oneTo(c.mostFixed));
    const auto name = std::string(c.game) + (c.rotation ? " 輪轉號碼" : " 主支");
    // 20 lies outside the numbers already picked, so this click tries to add one.
    EXPECT_EQ(click(20), toast(tooMany)) << name;
    EXPECT_EQ(sendOk({{"op", "typeNumber"}, {"typed", "20"}}), toast(tooMany)) << name << ": typed as tapped";
    EXPECT_EQ(screen.numberGrid().getSelectedNumbers(), oneTo(c.mostFixed)) << name << ": the click is ignored";
    // At the limit a click on a picked number still works, as it takes the number out. This frees
    // the place that the next click fills.
    EXPECT_EQ(click(1).size(), 0u) << name;
    EXPECT_EQ(click(20).size(), 0u) << name << ": room again";
  }
  auto& screen = open("638");
  setSwitch("useRequiredNumbersChanged", true);
  pick(oneTo(5), oneTo(8));
  setSwitch("selectingRequiredNumbersChanged", false);
  pick(rangeInclusive(6, 38));
  EXPECT_EQ(screen.getRequiredNumbers(), oneTo(5));
  EXPECT_EQ(screen.getOptionalNumbers(), rangeInclusive(6, 38)) << "非主支 have no limit";
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersZone2Count(), 8u);
  // Group 0 marks a required number and group 1 one of the others. The numbers picked before the
  // second switch keep group 0.
  EXPECT_EQ(screen.numberGrid().numbers[0], (NumberCellState{true, 0}));
  EXPECT_EQ(screen.numberGrid().numbers[5], (NumberCellState{true, 1}));
  click(1);
  EXPECT_EQ(screen.numberGrid().numbers[0], NumberCellState{}) << "a 主支 ball unselects while 非主支 are picked";
}

TEST_F(PackageLimitPageTest, ModeAndRequiredSwitchClearTheGridAndKeepTheChoices) {
  auto& screen = open("638");
  sendOk({{"op", "packageLimitChanged"}, {"value", 2000}});
  choosePeriods(3);
  setSwitch("useRequiredNumbersChanged", true);
  // Set to false so that the check after the return from the rotation mode can tell a kept choice
  // from a fresh start.
  setSwitch("selectingRequiredNumbersChanged", false);
  pick({4, 8, 15}, {2});
  setSwitch("packageAllModeChanged", true);
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), 0u);
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersZone2Count(), 0u);
  const auto rotation = screen.view();
  EXPECT_TRUE(rotation["packageLimit"].is_null());
  EXPECT_TRUE(rotation["useRequiredNumbers"].is_null());
  EXPECT_TRUE(rotation["requiredSegment"].is_null());
  EXPECT_EQ(rotation["mode"]["value"], true);
  for (const char* hidden : {"useRequiredNumbersChanged", "selectingRequiredNumbersChanged"}) {
    // The view leaves these controls out in the rotation mode, and the screen must refuse their
    // events too instead of changing settings the operator cannot see.
    EXPECT_FALSE(send({{"op", hidden}, {"value", true}}).has_value()) << hidden;
  }
  EXPECT_FALSE(send({{"op", "packageLimitChanged"}, {"value", 500}}).has_value());
  pick({9});
  // In the rotation mode a picked number carries no group, since there is no split into required
  // and other numbers.
  EXPECT_EQ(screen.numberGrid().numbers[8], (NumberCellState{true, std::nullopt}));
  EXPECT_TRUE(screen.canPackage()) << "輪轉號碼 needs no zone-2 number";
  setSwitch("packageAllModeChanged", false);
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), 0u);
  // Only the grid was cleared by the two mode changes; amount, periods and both switches come back
  // as they were set.
  EXPECT_EQ(screen.amounts().packageLimit(), 2000);
  EXPECT_EQ(screen.multiperiod(), 3);
  EXPECT_TRUE(screen.useRequiredNumbers());
  EXPECT_FALSE(screen.selectingRequiredNumbers());
  // Puts a number on the grid again, as the mode change has just emptied it. Without it the next
  // check would pass on a grid that was empty already.
  pick({5});
  setSwitch("useRequiredNumbersChanged", false);
  EXPECT_EQ(screen.numberGrid().getSelectedNumbersCount(), 0u) << "the 主支 switch clears the grid";
  EXPECT_FALSE(send({{"op", "selectingRequiredNumbersChanged"}, {"value", true}}).has_value());
}

TEST_F(PackageLimitPageTest, RotatesEveryOtherNumberAroundThePick) {
  auto& screen = open("539");
  setSwitch("packageAllModeChanged", true);
  EXPECT_FALSE(screen.canPackage());
  pick({3, 13, 23, 33});
  choosePeriods(2);
  const auto order = package();
  // 4 numbers are fixed and one place is left, so each of the other 39 - 4 = 35 numbers gets a
  // line of its own.
  ASSERT_EQ(order.draws.size(), 35u);
  std::set<int> dealt;
  for (const auto& line : order.draws) {
    ASSERT_EQ(line.numbers.size(), 5u);
    // The picked numbers stand first and in order, the dealt number last, which is why its
    // position can be read directly below.
    EXPECT_EQ(Numbers(line.numbers.begin(), line.numbers.begin() + 4), (Numbers{3, 13, 23, 33}));
    dealt.insert(line.numbers[4]);
  }
  // 35 different dealt numbers on 35 lines: none is dealt twice, and so none is left out.
  EXPECT_EQ(dealt.size(), 35u);
  // 35 lines * 2 periods * 50 = 3500.
  EXPECT_EQ(orderHeading(order).text, "球號( 35注 2期 共3500元 )");

  open("638");
  setSwitch("packageAllModeChanged", true);
  pick({1, 2});
  const auto order638 = package();
  // With 2 fixed numbers each line has room for 4 of the 36 others, so 9 lines. No second-zone
  // number was picked, yet each line must still carry one.
  ASSERT_EQ(order638.draws.size(), 9u);
  for (const auto& line : order638.draws) EXPECT_EQ(line.zone2Numbers.value_or(Numbers{}).size(), 1u);
}

TEST_F(PackageLimitPageTest, ShowsTheTitleAndTheControlsOfTheAmountMode) {
  const auto view = open("539").view();
  EXPECT_EQ(view["title"], "隨意包牌-今彩539");
  EXPECT_EQ(view["backHref"], "/home");
  EXPECT_EQ(view["mode"], Json::parse(R"({"value":false,"options":[{"value":false,"label":"限定金額包牌"},
      {"value":true,"label":"輪轉號碼"}]})"));
  EXPECT_EQ(view["packageLimit"]["label"], "包牌金額");
  EXPECT_EQ(view["packageLimit"]["value"], 250);
  EXPECT_EQ(view["packageLimit"]["okText"], "確定");
  // Four preset amounts and the entry for typing one. A sixth option appears only after an amount
  // has been typed.
  EXPECT_EQ(view["packageLimit"]["options"].size(), 5u);
  EXPECT_EQ(view["packageLimit"]["options"][0], Json({{"value", 250}, {"label", "250元"}}));
  EXPECT_EQ(view["useRequiredNumbers"], Json({{"label", "啟用主支"}, {"checked", false}}));
  EXPECT_EQ(view["multiperiod"]["label"], "多期");
  EXPECT_TRUE(view["requiredSegment"].is_null());
  EXPECT_EQ(view["clearLabel"], " 重選 ");
  EXPECT_EQ(view["packageLabel"], " 包牌 ");
  EXPECT_EQ(view["packageEnabled"], false);
  setSwitch("useRequiredNumbersChanged", true);
  // Read from the screen again, because view is a copy made before the switch was turned on.
  EXPECT_EQ(screen_->view()["requiredSegment"], Json::parse(R"({"value":true,"options":[{"value":true,"label":"主支"},
      {"value":false,"label":"非主支"}]})"));
  EXPECT_EQ(open("638").view()["packageLimit"]["options"][0]["label"], "500元");

  // 6492 and 5392 can be opened on the group package screen but must be refused here, as must a
  // game code no screen knows.
  for (const char* game : {"6492", "5392", "650"}) {
    EXPECT_FALSE(PackageLimitPage::open({{"lottoType", game}}, orders_).has_value()) << game;
  }
}

}  // namespace
}  // namespace qm73
