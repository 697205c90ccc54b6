// The group package screen driven by the events its view sends: the picker's draft and
// commit, the 主支 marks, the second-zone modes, the line limit and the order it hands to
// the result screen.

#include "screens/packages/groups/package_groups_page.h"

#include <gtest/gtest.h>

#include "../../../model/consecutive_groups.h"
#include "../package_screen_test.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

using Numbers = std::vector<int>;
using Groups = std::vector<Numbers>;
using testing::consecutiveGroups;

// The order line's view.
Json line(const char* text, bool ready) { return {{"text", text}, {"ready", ready}}; }

// Works on two layers of state: the picker's draft, which fill() changes, and the screen's
// committed groups, which follow only when commit() confirms. The tests compare the two to see
// what a close keeps or drops.
class PackageGroupsPageTest : public testing::PackageScreenTest<PackageGroupsPage> {
 protected:
  // In the open picker: each list's numbers into the group of the same position.
  void fill(const Groups& groups) {
    // Clicks go to the picker's current group, so each group is selected before its numbers are
    // clicked. An empty list selects its group and clicks nothing, which is how a test leaves a
    // group empty between filled ones.
    for (std::size_t group = 0; group < groups.size(); ++group) {
      sendOk({{"op", "selectGroup"}, {"value", group}});
      for (const int number : groups[group]) click(number);
    }
  }
  // Opens the picker, fills the groups and confirms.
  void commit(const Groups& groups, const Numbers& zone2 = {}, const char* zone2Mode = nullptr) {
    sendOk({{"op", "openPicker"}, {"group", 0}});
    fill(groups);
    // Must come before the second-zone clicks, because the random mode a 638 screen starts in
    // hides those balls. With a null mode the picker keeps the mode it has, as games without a
    // second zone need.
    if (zone2Mode) sendOk({{"op", "selectModalZone2Mode"}, {"value", zone2Mode}});
    for (const int number : zone2) click(number, true);
    // Until this confirm the numbers stand only in the draft, and the screen's rows and line count
    // do not show them.
    sendOk({{"op", "closePicker"}, {"confirm", true}});
  }
};

TEST_F(PackageGroupsPageTest, SixGroupsOfTwoMake64LinesForTheResultScreen) {
  auto& screen = open("649");
  EXPECT_EQ(screen.view()["packageLabel"], "包牌");
  EXPECT_FALSE(screen.view()["packageEnabled"]);
  // One number from each of six groups of two gives 2^6 = 64 lines.
  commit({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
  EXPECT_EQ(screen.getDrawCount(), 64u);
  EXPECT_EQ(screen.view()["packageLabel"], "包牌(64柱)");
  EXPECT_TRUE(screen.view()["packageEnabled"]);
  EXPECT_EQ(screen.view()["rows"][5]["numbers"], "11, 12");
  // Taken after the groups are committed and before the press, so the comparison at the end would
  // catch a press that clears or alters the selection.
  const auto before = screen.view();

  const auto order = package();
  EXPECT_EQ(order.lottoType, "649");
  EXPECT_EQ(order.draws.size(), 64u);
  EXPECT_FALSE(order.isSystem);
  EXPECT_FALSE(order.subtype.has_value());
  // 64 lines * 50 = 3200.
  EXPECT_EQ(orderHeading(order).text, "球號( 64注 1期 共3200元 )");
  EXPECT_EQ(screen.view(), before) << "packaging leaves the screen as it was";
}

TEST_F(PackageGroupsPageTest, MakesOneOrderPerTapUntilItsResultScreenCloses) {
  open("649");
  commit({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
  expectOneOrderPerTap();
}

TEST_F(PackageGroupsPageTest, A6492PairOrderCarriesItsPlayTypeAndMultiple) {
  auto& screen = open("6492");
  // A pair takes numbers from two of the three groups: 3 * 3 for each of the 3 choices of groups,
  // 27 lines.
  commit(consecutiveGroups({3, 3, 3}));
  sendOk({{"op", "selectMultiplier"}, {"value", 3}});
  sendOk({{"op", "selectMultiperiod"}, {"value", 2}});
  EXPECT_EQ(screen.getDrawCount(), 27u);
  const auto order = package();
  EXPECT_EQ(order.subtype, 2);
  EXPECT_EQ(order.multiplier, 3);
  EXPECT_EQ(order.multiperiod, 2);
  for (const auto& line : order.draws) EXPECT_EQ(line.numbers.size(), 2u);
  // 27 lines * 3 times * 2 periods = 162 bets, and at 25 a bet the price is 4050.
  EXPECT_EQ(orderHeading(order).text, "球號( 二合 3倍 27注 2期 共4050元)");

  // A larger play type keeps the groups and needs more of them.
  sendOk({{"op", "selectSubtype"}, {"value", 4}});
  // Four numbers from four different groups are needed and only three groups are filled, so no
  // line can be made.
  EXPECT_EQ(screen.getDrawCount(), 0u);
  EXPECT_EQ(screen.selectedNumbers()[2], (Numbers{7, 8, 9}));
}

TEST_F(PackageGroupsPageTest, A638ExtraGroupOrderPlaysEveryTupleWithEachZone2Number) {
  auto& screen = open("638");
  EXPECT_EQ(screen.view()["zone2Row"]["modeName"], "隨機");
  EXPECT_FALSE(screen.picker().numberGrid().showZone2) << "隨機 hides the zone-2 balls";
  // The zone-2 numbers are clicked as 5, 2 and are expected back as 2, 5, so the checks below also
  // cover their sorting.
  commit(consecutiveGroups({2, 1, 1, 1, 1, 1}), {5, 2}, "extraGroup");
  EXPECT_EQ(screen.zone2Mode(), Zone2Mode::extraGroup);
  EXPECT_EQ(screen.selectedNumbersZone2(), (Numbers{2, 5}));
  const auto row = screen.view()["zone2Row"];
  EXPECT_EQ(row["label"], "第二區");
  EXPECT_EQ(row["modeName"], "主支");
  EXPECT_EQ(row["numbers"], "02, 05");
  EXPECT_EQ(row["mode"]["value"], "extraGroup");
  // The main groups make 2 * 1 * 1 * 1 * 1 * 1 = 2 tuples, and this mode plays each of them with
  // both second-zone numbers, 2 * 2 = 4 lines.
  EXPECT_EQ(screen.getDrawCount(), 4u);
  const auto order = package();
  ASSERT_EQ(order.draws.size(), 4u);
  // The second-zone number changes fastest: the first two lines carry 2 and 5 before the next
  // tuple comes.
  EXPECT_EQ(order.draws[0].zone2Numbers, Numbers{2});
  EXPECT_EQ(order.draws[1].zone2Numbers, Numbers{5});
  EXPECT_EQ(orderHeading(order).text, "球號( 4注 1期 共400元 )");

  // The row's own segment changes the mode at once; 隨機 hides the numbers.
  sendOk({{"op", "selectZone2Mode"}, {"value", "random"}});
  // Back to one line for each tuple, since the second zone no longer multiplies them. The chosen
  // numbers are hidden, not dropped: they show again once the mode is roundRobin.
  EXPECT_EQ(screen.getDrawCount(), 2u);
  EXPECT_EQ(screen.view()["zone2Row"]["numbers"], "");
  sendOk({{"op", "selectZone2Mode"}, {"value", "roundRobin"}});
  EXPECT_EQ(screen.view()["zone2Row"]["numbers"], "02, 05");
  // roundRobin gives each line one of the chosen numbers, so the count stays at 2 where extraGroup
  // made 4.
  EXPECT_EQ(screen.getDrawCount(), 2u);
}

TEST_F(PackageGroupsPageTest, EveryCloseButConfirmRestoresTheCommittedGroups) {
  auto& screen = open("638");
  commit({{1, 2}, {3}});
  // auto makes a copy, so the clicks below cannot change what the cells are compared with.
  const auto committedCells = screen.picker().numberGrid().numbers;
  const auto committedView = screen.view();
  // The second pass names no group and must still open on index 1, where the commit and the first
  // pass left the picker. A fall back to the first group would fail the check.
  for (const bool viaSecondZoneRow : {false, true}) {
    if (viaSecondZoneRow) {
      sendOk({{"op", "openPicker"}});
    } else {
      sendOk({{"op", "openPicker"}, {"group", 1}});
    }
    EXPECT_EQ(screen.picker().currentGroupIndex(), 1) << "the 第二區 row opens on the current group";
    click(20);
    // 1 is already in the first group, so this click takes a committed number out, while the click
    // on 20 adds a new one. The restore has to undo both kinds of change, and the mode and
    // second-zone number as well.
    click(1);
    sendOk({{"op", "selectModalZone2Mode"}, {"value", "roundRobin"}});
    click(4, true);
    sendOk({{"op", "closePicker"}, {"confirm", false}});
    EXPECT_EQ(screen.picker().numberGrid().numbers, committedCells);
    EXPECT_EQ(screen.picker().numberGrid().getSelectedNumbersZone2Count(), 0u);
    EXPECT_EQ(screen.view(), committedView);
  }
  // The view's own close notice after 確定 changes nothing.
  sendOk({{"op", "closePicker"}, {"confirm", false}});
  EXPECT_EQ(screen.view(), committedView);
}

TEST_F(PackageGroupsPageTest, AClickMovesANumberBetweenGroups) {
  auto& screen = open("649");
  commit({{10, 11}, {}, {30}});
  sendOk({{"op", "openPicker"}, {"group", 2}});
  click(10);
  // Index 9 is ball 10, as the cells count from zero. Moving a number takes two clicks: one
  // removes it from its old group, the next puts it in the current one.
  EXPECT_FALSE(screen.picker().numberGrid().numbers[9].selected) << "the first click takes it out of 第一柱";
  sendOk({{"op", "typeNumber"}, {"typed", "10"}});
  EXPECT_EQ(screen.picker().numberGrid().numbers[9], (NumberCellState{.selected = true, .group = 2}))
      << "typed, as a click would";
  // The draft already has 10 in the third group, while the committed rows keep it in the first
  // until the confirm below.
  EXPECT_EQ(screen.selectedNumbers()[0], (Numbers{10, 11})) << "the rows wait for 確定";
  sendOk({{"op", "closePicker"}, {"confirm", true}});
  EXPECT_EQ(screen.selectedNumbers()[0], Numbers{11});
  EXPECT_EQ(screen.selectedNumbers()[2], (Numbers{10, 30}));
  EXPECT_EQ(screen.view()["rows"][2]["numbers"], "10, 30");
}

TEST_F(PackageGroupsPageTest, SelectsTheRemainingNumbersAndClearsOneGroup) {
  auto& screen = open("539");
  sendOk({{"op", "openPicker"}, {"group", 0}});
  fill({{1, 2}, {3}});
  sendOk({{"op", "selectGroup"}, {"value", 4}});
  sendOk({{"op", "selectRemaining"}});
  // Bound by reference and read again after clearGroup, so the later checks need numberGrid() to
  // give the picker's live grid. A copy would still show the numbers that were cleared.
  const auto& grid = screen.picker().numberGrid();
  // 1, 2 and 3 are taken by the first two groups, so the remaining 36 of 39 go to the current
  // group and the others keep theirs.
  EXPECT_EQ(grid.getGroupSelectedNumbers(4), rangeInclusive(4, 39));
  EXPECT_EQ(grid.getGroupSelectedNumbers(0), (Numbers{1, 2}));
  sendOk({{"op", "selectGroup"}, {"value", 0}});
  sendOk({{"op", "clearGroup"}});
  EXPECT_TRUE(grid.getGroupSelectedNumbers(0).empty());
  EXPECT_EQ(grid.getGroupSelectedNumbers(1), Numbers{3});
  // 36 remaining numbers plus the single 3; the 2 numbers of the cleared group are gone.
  EXPECT_EQ(grid.getSelectedNumbersCount(), 37u);
}

TEST_F(PackageGroupsPageTest, TwoThousandLinesAreAllowedAndOneMoreIsRefusedOnTheOrderLineBefore包牌) {
  auto& allowed = open("539");
  // 5 * 5 * 5 * 4 * 4 = 2000 lines from 23 numbers, exactly at the limit.
  commit(consecutiveGroups({5, 5, 5, 4, 4}));
  EXPECT_EQ(allowed.getDrawCount(), 2000u);
  EXPECT_EQ(allowed.view()["orderLine"], line("已選 23 個號碼 · 2000注 1期 共100000元", true));
  EXPECT_TRUE(allowed.view()["packageEnabled"]);
  EXPECT_EQ(package().draws.size(), 2000u);

  // open() replaces the fixture's screen and destroys the one before it, so allowed must not be
  // used from here on.
  auto& refused = open("539");
  // A 539 line takes five of these six groups. The product of all six sizes is 594; leaving out a
  // group of one keeps 594, three times, and leaving out the 6, 9 or 11 gives 99, 66 or 54. The
  // sum is 1782 + 219 = 2001, one over the limit.
  commit(consecutiveGroups({1, 1, 1, 6, 9, 11}));
  EXPECT_EQ(refused.getDrawCount(), 2001u);
  const auto before = refused.view();
  EXPECT_EQ(before["orderLine"], line("已選 29 個號碼 · 立柱包牌無法超過2000柱，請減少柱數", false));
  EXPECT_EQ(before["packageLabel"], "包牌(2001柱)");
  EXPECT_FALSE(before["packageEnabled"]);
  const auto pressed = send({{"op", "package"}});
  ASSERT_FALSE(pressed.has_value()) << "包牌 is off";
  EXPECT_EQ(pressed.error().code, error_code::kBadArguments);
  // The order of the first half was taken and closed inside package(), so an order found waiting
  // now could only come from the refused press.
  EXPECT_EQ(orders_->waitingCount(), 0u) << "nothing was generated";
  EXPECT_EQ(refused.view(), before);
}

TEST_F(PackageGroupsPageTest, RequiredMarksTakePartInEveryLineAndTooManyAreExplained) {
  auto& screen = open("649");
  commit(consecutiveGroups({2, 1, 1, 1, 1, 1, 1}));
  // Six of seven groups make a line: 1 line without the group of two, and 2 lines for each of the
  // six ways to leave out a single, 1 + 12 = 13. Marking the group of two as required drops the 1
  // line without it, leaving 12.
  EXPECT_EQ(screen.getDrawCount(), 13u);
  sendOk({{"op", "setRequired"}, {"group", 0}, {"value", true}});
  EXPECT_EQ(screen.getDrawCount(), 12u);
  // The first group holds 1 and 2, so a last number of at most 2 proves both that the required
  // group takes part and where its number is placed.
  for (const auto& line : package().draws) EXPECT_TRUE(line.numbers.back() <= 2) << "the 主支 number comes last";

  auto& playType = open("5392");
  commit(consecutiveGroups({2, 2, 2}));
  // Null, not an empty text, stands for no notice. It has to be null here so that the text checked
  // below can only come from the marks.
  EXPECT_TRUE(playType.view()["notice"].is_null());
  for (int group = 0; group < 3; ++group) sendOk({{"op", "setRequired"}, {"group", group}, {"value", true}});
  EXPECT_EQ(playType.getDrawCount(), 0u) << "二合 cannot hold three 主支";
  EXPECT_EQ(playType.view()["packageLabel"], "包牌");
  EXPECT_FALSE(playType.view()["packageEnabled"]);
  EXPECT_EQ(playType.view()["notice"], "抱歉，每注只有2個號碼，主支不可超過2柱，請取消部分主支");
  EXPECT_FALSE(send({{"op", "package"}}).has_value());
  sendOk({{"op", "selectSubtype"}, {"value", 3}});
  // With three numbers a line all three required groups fit, 2 * 2 * 2 = 8 lines. The marks were
  // kept through the change of play type.
  EXPECT_EQ(playType.getDrawCount(), 8u) << "三合 takes all three";
  EXPECT_TRUE(playType.view()["notice"].is_null());
}

TEST_F(PackageGroupsPageTest, ClearResetsGroupsMarksAndTheZone2Mode) {
  auto& screen = open("638");
  commit({{1}, {2}, {3}, {4}, {5}, {6}}, {7}, "roundRobin");
  sendOk({{"op", "setRequired"}, {"group", 1}, {"value", true}});
  // Moves the picker to the sixth group and confirms without a change, so the check for index 0
  // below shows that clear resets it.
  sendOk({{"op", "openPicker"}, {"group", 5}});
  sendOk({{"op", "closePicker"}, {"confirm", true}});
  sendOk({{"op", "clear"}});
  EXPECT_EQ(screen.zone2Mode(), Zone2Mode::random);
  EXPECT_EQ(screen.isRequiredArr(), (std::array<bool, 3>{}));
  for (const auto& group : screen.selectedNumbers()) EXPECT_TRUE(group.empty());
  EXPECT_TRUE(screen.selectedNumbersZone2().empty());
  EXPECT_EQ(screen.picker().currentGroupIndex(), 0);
  EXPECT_EQ(screen.picker().numberGrid().getSelectedNumbersCount(), 0u);
  // The picker has its own mode besides the screen's, so it is opened again to show that the draft
  // starts from the cleared state too.
  sendOk({{"op", "openPicker"}});
  EXPECT_EQ(screen.picker().modalZone2Mode(), Zone2Mode::random);
  EXPECT_EQ(screen.picker().numberGrid().getSelectedNumbersZone2Count(), 0u);
}

TEST_F(PackageGroupsPageTest, TheOrderLineSaysWhatPackagingWouldSendOrWhyItIsOff) {
  auto& screen = open("649");
  EXPECT_EQ(screen.view()["orderLine"], line("已選 0 個號碼 · 至少需6柱有號碼", false));
  commit({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
  EXPECT_EQ(screen.view()["orderLine"], line("已選 12 個號碼 · 64注 1期 共3200元", true));

  auto& playType = open("5392");
  commit(consecutiveGroups({2, 2, 2}));
  sendOk({{"op", "selectMultiplier"}, {"value", 2}});
  // Pairs from three groups of two: 3 * 2 * 2 = 12 lines, and 12 * 2 times * 25 = 600.
  EXPECT_EQ(playType.view()["orderLine"], line("已選 6 個號碼 · 二合 2倍 12注 1期 共600元", true));
  for (int group = 0; group < 3; ++group) sendOk({{"op", "setRequired"}, {"group", group}, {"value", true}});
  EXPECT_EQ(playType.view()["orderLine"], line("已選 6 個號碼 · 主支不可超過2柱", false));

  auto& zone2 = open("638");
  commit({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}, {}, "extraGroup");
  // The main groups are complete here, so the missing second-zone number is the reason given. In
  // extraGroup mode no line can be made without one.
  EXPECT_EQ(zone2.view()["orderLine"], line("已選 12 個號碼，第二區 0 個 · 請選擇第二區號碼", false));
}

TEST_F(PackageGroupsPageTest, ShowsTheRowsAndThePickerOfTheGame) {
  // The view is copied out as a value, so it stays usable after open("638") below has replaced the
  // screen.
  const auto view = open("649").view();
  EXPECT_EQ(view["title"], "立柱包牌-大樂透");
  EXPECT_EQ(view["backHref"], "/home");
  EXPECT_EQ(view["clearLabel"], " 重選 ");
  ASSERT_EQ(view["rows"].size(), 7u);
  const char* labels[] = {"第一柱", "第二柱", "第三柱", "第四柱", "第五柱", "第六柱", "第七柱"};
  for (std::size_t row = 0; row < 7; ++row) {
    EXPECT_EQ(view["rows"][row]["label"], labels[row]);
    EXPECT_EQ(view["rows"][row]["numbers"], "");
    // Only the first three rows can be marked as required; the others carry null instead of an
    // unchecked mark.
    EXPECT_EQ(view["rows"][row]["required"].is_null(), row >= 3) << row;
  }
  EXPECT_EQ(view["rows"][0]["required"], Json({{"label", "是否為主支"}, {"checked", false}}));
  EXPECT_TRUE(view["zone2Row"].is_null());
  const auto& picker = view["picker"];
  EXPECT_FALSE(picker["open"]);
  EXPECT_EQ(picker["title"], "立柱選號");
  EXPECT_EQ(picker["closeLabel"], "關閉");
  // The value counts from zero, so the seventh group has value 6, the same index openPicker and
  // selectGroup take.
  EXPECT_EQ(picker["groups"]["options"][6], Json({{"value", 6}, {"label", "第七柱"}}));
  EXPECT_TRUE(picker["zone2Mode"].is_null());
  EXPECT_EQ(picker["selectRemainingLabel"], " 全選剩餘 ");
  EXPECT_EQ(picker["clearGroupLabel"], " 清除此柱 ");
  EXPECT_EQ(picker["cancelLabel"], " 取消 ");
  EXPECT_EQ(picker["okLabel"], " 確定 ");

  const auto zone2 = open("638").view();
  EXPECT_EQ(zone2["zone2Row"]["mode"], Json::parse(R"({"value":"random","options":[
      {"value":"extraGroup","label":"主支"},{"value":"roundRobin","label":"自選"},{"value":"random","label":"隨機"}]})"));
  EXPECT_EQ(zone2["picker"]["zone2Mode"], zone2["zone2Row"]["mode"]);
}

TEST_F(PackageGroupsPageTest, RefusesWhatIsNotShown) {
  open("649");
  // Sent in turn to one screen with the picker closed and no number chosen. Each event must be
  // refused for its own reason: a value out of range, a field left out, or a control this game
  // does not have.
  const Json refused[] = {
      {{"op", "clickNumber"}, {"index", 0}, {"zone2", false}},  // the picker is closed
      {{"op", "selectRemaining"}},
      {{"op", "selectZone2Mode"}, {"value", "random"}},  // no second zone
      {{"op", "setRequired"}, {"group", 3}, {"value", true}},
      {{"op", "setRequired"}, {"group", 0}},
      {{"op", "openPicker"}, {"group", 7}},
      {{"op", "closePicker"}},
      {{"op", "package"}},
  };
  for (const auto& event : refused) EXPECT_FALSE(send(event).has_value()) << event.dump();
  // Opened so that the next two refusals come from the value itself, group 7 when the last is 6,
  // and from the game having no second zone, not from a closed picker.
  sendOk({{"op", "openPicker"}, {"group", 0}});
  EXPECT_FALSE(send({{"op", "selectGroup"}, {"value", 7}}).has_value());
  EXPECT_FALSE(send({{"op", "selectModalZone2Mode"}, {"value", "random"}}).has_value());
  EXPECT_FALSE(PackageGroupsPage::open({{"lottoType", "650"}}, orders_).has_value());
}

}  // namespace
}  // namespace qm73
