// The number grid on its own: layout per game and width, the queries, and a selection
// rule that reaches beyond the clicked ball.

#include "screens/packages/number_grid.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

using Numbers = std::vector<int>;

// A cell in a group. Groups count from 0 and their pictures from 1, so group 6 is drawn as "col7";
// kSelected below has no group and is drawn as "select".
NumberCellState inGroup(int group, bool selected = true) { return {selected, group}; }
const NumberCellState kSelected{true, std::nullopt};

// The labels of a view's rows, "" for an empty cell.
std::vector<std::vector<std::string>> labels(const Json& rows) {
  std::vector<std::vector<std::string>> texts;
  for (const auto& row : rows) {
    auto& line = texts.emplace_back();
    for (const auto& cell : row) line.push_back(cell.is_null() ? "" : cell["label"].get<std::string>());
  }
  return texts;
}

// Ten balls go in a row at a width of 768 and seven at 767. At seven a row, 638's 38 balls fill
// five rows and leave three for a sixth, padded with four empty cells, while 649's 49 balls fill
// seven rows exactly. With showZone2 off the second-zone heading stays and its rows go.
TEST(NumberGrid, LaysOutEachGameForTheWindowWidth) {
  struct Case {
    const char* game;
    int width;
    bool showZone2;
    int perRow, rowCount, ballSize;
    std::vector<std::string> lastRow;
    Json zone2Heading;
    std::vector<std::vector<std::string>> zone2Rows;  // empty: none drawn
  };
  const std::vector<std::string> tail649 = {"41", "42", "43", "44", "45", "46", "47", "48", "49", ""};
  const Case cases[] = {
      {"649", 1024, true, 10, 5, 60, tail649, nullptr, {}},
      {"649", 768, true, 10, 5, 60, tail649, nullptr, {}},
      {"649", 767, true, 7, 7, 60, {"43", "44", "45", "46", "47", "48", "49"}, nullptr, {}},
      {"649", 400, true, 7, 7, 48, {"43", "44", "45", "46", "47", "48", "49"}, nullptr, {}},
      {"539", 1152, true, 10, 4, 60, {"31", "32", "33", "34", "35", "36", "37", "38", "39", ""}, nullptr, {}},
      {"638",
       1152,
       true,
       10,
       4,
       60,
       {"31", "32", "33", "34", "35", "36", "37", "38", "", ""},
       "第二區",
       {{"01", "02", "03", "04", "05", "06", "07", "08", "", ""}}},
      {"638",
       500,
       true,
       7,
       6,
       60,
       {"36", "37", "38", "", "", "", ""},
       "第二區",
       {{"01", "02", "03", "04", "05", "06", "07"}, {"08", "", "", "", "", "", ""}}},
      {"638", 1152, false, 10, 4, 60, {"31", "32", "33", "34", "35", "36", "37", "38", "", ""}, "第二區", {}},
  };
  for (const auto& c : cases) {
    NumberGridComponent grid(c.game, NumberGridComponent::toggleSelection, c.width);
    grid.showZone2 = c.showZone2;
    const auto view = grid.view();
    const auto rows = labels(view["rows"]);
    const auto name = std::string(c.game) + " at " + std::to_string(c.width);
    EXPECT_EQ(grid.numberPerRow(), c.perRow) << name;
    EXPECT_EQ(view["numberPerRow"], c.perRow) << name;
    EXPECT_EQ(grid.getRowCount(), c.rowCount) << name;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rowCount)) << name;
    EXPECT_EQ(rows.front().front(), "01") << name;
    EXPECT_EQ(rows.back(), c.lastRow) << name;
    EXPECT_EQ(view["ballSize"], c.ballSize) << name;
    EXPECT_EQ(view["zone2Heading"], c.zone2Heading) << name;
    // An empty list here stands for null in the view, both for a game with no second zone and for
    // 638 with its second zone hidden.
    if (c.zone2Rows.empty()) {
      EXPECT_TRUE(view["zone2Rows"].is_null()) << name;
    } else {
      EXPECT_EQ(labels(view["zone2Rows"]), c.zone2Rows) << name;
    }
  }
}

// Clicks carry a zero-based index while the queries answer with ball numbers, so index 11 is ball
// 12. At seven a row it sits in row 1, cell 4; at ten it moves to row 1, cell 1. The states lie in
// one flat list, so a resize moves a ball without touching its choice.
TEST(NumberGrid, ResizingRegroupsTheSameStates) {
  NumberGridComponent grid("649", NumberGridComponent::toggleSelection, 500);
  grid.handleClick(11);
  grid.handleClick(48);
  // handle() answers in two layers: the outer is empty for an event that is not the grid's, the
  // inner is empty for one it refuses. Both must hold a value here.
  ASSERT_TRUE(grid.handle({{"op", "resize"}, {"width", 1024}}).value().has_value());
  EXPECT_EQ(grid.numberPerRow(), 10);
  EXPECT_EQ(grid.getSelectedNumbers(), (Numbers{12, 49}));
  EXPECT_EQ(grid.view()["rows"][1][1]["look"], "select");
  EXPECT_EQ(grid.view()["rows"][4][8]["look"], "select");
}

TEST(NumberGrid, DefaultRuleTogglesAndQueriesFollow) {
  NumberGridComponent grid("539");
  grid.handleClick(11);
  EXPECT_EQ(grid.getSelectedNumbers(), Numbers{12});
  EXPECT_EQ(grid.getSelectedNumbersCount(), 1u);
  grid.handleClick(11);
  EXPECT_EQ(grid.getSelectedNumbers(), Numbers{});
  grid.handleClick(39);  // past the last ball: an empty cell
  EXPECT_EQ(grid.getSelectedNumbersCount(), 0u);
  // A game without a second zone answers with no list at all, whereas 638 with nothing picked
  // there answers with an empty one.
  EXPECT_FALSE(grid.getSelectedNumbersZone2().has_value());
  EXPECT_EQ(grid.getSelectedNumbersZone2Count(), 0u);
}

TEST(NumberGrid, GroupsShowTheirPictureAndCountInEveryQuery) {
  NumberGridComponent grid("638", NumberGridComponent::toggleSelection, 500);
  grid.numbers[4] = inGroup(0);
  grid.numbers[9] = inGroup(6);
  // Ball 21 belongs to group 6 without being selected: it shows up in the group queries but
  // neither in getSelectedNumbers() nor in the grouped lists.
  grid.numbers[20] = inGroup(6, false);
  grid.numbers[30] = kSelected;
  grid.numbersZone2[2] = kSelected;
  const auto view = grid.view();
  EXPECT_EQ(view["rows"][0][4]["look"], "col1");
  EXPECT_EQ(view["rows"][1][2]["look"], "col7");
  EXPECT_EQ(view["rows"][4][2]["look"], "select");
  EXPECT_EQ(view["rows"][0][0]["look"], "white");
  EXPECT_EQ(view["zone2Rows"][0][2]["look"], "select");
  EXPECT_EQ(grid.getSelectedNumbers(), (Numbers{5, 10, 31}));
  EXPECT_EQ(grid.getGroupSelectedNumbers(0), Numbers{5});
  EXPECT_EQ(grid.getGroupSelectedNumbers(6), (Numbers{10, 21})) << "a group counts whether selected or not";
  EXPECT_EQ(grid.getGroupSelectedNumbersCount(6), 2u);
  const auto grouped = grid.getSelectedNumbersGrouped();
  // The width of 500 gives seven balls a row and so seven lists. Groups without a selected ball
  // keep their place, which lets the lists be read by group number.
  ASSERT_EQ(grouped.size(), 7u) << "one list per ball of a row";
  EXPECT_EQ(grouped[0], Numbers{5});
  EXPECT_EQ(grouped[6], Numbers{10});
  EXPECT_EQ(grid.getSelectedNumbersZone2(), Numbers{3});

  // Clearing must drop the group as well as the selection, or ball 21 would still be counted for
  // group 6, and it covers the second zone too.
  grid.clearAll();
  EXPECT_EQ(grid.getSelectedNumbersCount(), 0u);
  EXPECT_EQ(grid.getGroupSelectedNumbersCount(6), 0u);
  EXPECT_EQ(grid.getSelectedNumbersZone2(), Numbers{});
  const auto cleared = grid.view();
  for (const auto& row : cleared["rows"]) {
    for (const auto& cell : row) {
      if (!cell.is_null()) {
        EXPECT_EQ(cell["look"], "white");
      }
    }
  }
}

TEST(NumberGrid, TheRulesAnswerIsStoredAfterItsOwnChanges) {
  // A single-choice second zone: the rule clears every ball, the clicked one included,
  // and its answer for the clicked ball stands.
  NumberGridComponent* self = nullptr;
  std::vector<std::tuple<NumberCellState, std::size_t, bool>> calls;
  // The rule has to reach the grid it is being handed to, so it captures the pointer by reference;
  // the pointer must be set before the first click runs the rule.
  NumberGridComponent grid("638", [&](const NumberCellState& current, std::size_t index, bool zone2) {
    calls.emplace_back(current, index, zone2);
    if (zone2) std::ranges::fill(self->numbersZone2, NumberCellState{});
    return NumberCellState{!current.selected, std::nullopt};
  });
  self = &grid;
  grid.handleClickZone2(2);
  // The rule wipes ball 3 and then answers selected for ball 6. Were the answer stored before the
  // wipe, nothing would be left selected.
  grid.handleClickZone2(5);
  EXPECT_EQ(grid.getSelectedNumbersZone2(), Numbers{6});
  grid.handleClick(0);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], std::make_tuple(NumberCellState{}, std::size_t{5}, true));
  EXPECT_EQ(calls[2], std::make_tuple(NumberCellState{}, std::size_t{0}, false));
  EXPECT_EQ(grid.getSelectedNumbers(), Numbers{1});
}

TEST(NumberGrid, RefusesEventsNamingNoBallAndLeavesOthersToItsScreen) {
  NumberGridComponent grid("649");
  EXPECT_FALSE(grid.handle({{"op", "package"}}).has_value());
  // Indexes are zero-based, so 49 is one past 649's last ball. The others are a second zone 649
  // lacks, a negative and a fractional index, a missing zone2 flag, a zero width and a width that
  // is text.
  const Json refused[] = {
      {{"op", "clickNumber"}, {"index", 49}, {"zone2", false}},
      {{"op", "clickNumber"}, {"index", 0}, {"zone2", true}},
      {{"op", "clickNumber"}, {"index", -1}, {"zone2", false}},
      {{"op", "clickNumber"}, {"index", 1.5}, {"zone2", false}},
      {{"op", "clickNumber"}, {"index", 3}},
      {{"op", "resize"}, {"width", 0}},
      {{"op", "resize"}, {"width", "wide"}},
  };
  for (const auto& event : refused) {
    const auto handled = grid.handle(event);
    ASSERT_TRUE(handled.has_value()) << event;
    EXPECT_FALSE(handled->has_value()) << event;
  }
  EXPECT_EQ(grid.getSelectedNumbersCount(), 0u);

  NumberGridComponent hidden("638");
  hidden.showZone2 = false;
  EXPECT_FALSE(hidden.handle({{"op", "clickNumber"}, {"index", 0}, {"zone2", true}})->has_value())
      << "a hidden second zone takes no clicks";
}

}  // namespace
}  // namespace qm73
