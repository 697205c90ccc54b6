// The group package's count and lines, without a screen.

#include "model/groups_package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "consecutive_groups.h"
#include "scripted_source.h"

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using Groups = std::vector<std::vector<int>>;
using Numbers = std::vector<int>;
using testing::consecutiveGroups;

// The flags in isRequired go with groups by position and may be fewer than the groups: {true}
// marks only the first. Without a zone2 argument the pick has no second zone, and its lines carry
// none.
GroupsPackagePick pick(Groups groups, int selectCount, std::vector<bool> isRequired = {},
                       std::optional<Zone2Choice> zone2 = std::nullopt) {
  return {.groups = std::move(groups),
          .isRequired = std::move(isRequired),
          .selectCount = selectCount,
          .zone2 = std::move(zone2)};
}

// Leaving out the numbers gives a mode with nothing selected, which the count cases treat
// differently by mode: random still makes its lines, while the other two modes make none.
Zone2Choice zone2(Zone2Mode mode, Numbers numbers = {}) { return {.mode = mode, .numbers = std::move(numbers)}; }

TEST(GroupsPackage, CountsExactlyTheLinesItMakes) {
  struct Case {
    const char* name;
    GroupsPackagePick pick;
    std::uint64_t count;
  };
  const auto sixPairs = consecutiveGroups({2, 2, 2, 2, 2, 2});
  // Each count is a sum, over the allowed choices of groups, of the product of their sizes. One
  // required pair and six single groups give 2 * 6 = 12, since five of the six singles fill the
  // line. The 2001 case leaves out one group at a time: 3 * 594 without a single, then 99, 66 and
  // 54 without the 6, 9 or 11.
  const Case cases[] = {
      {"649, six groups of two", pick(sixPairs, 6), 64},
      {"649, seven groups of one", pick(consecutiveGroups({1, 1, 1, 1, 1, 1, 1}), 6), 7},
      {"649, a 主支 of two and six of one", pick(consecutiveGroups({2, 1, 1, 1, 1, 1, 1}), 6, {true}), 12},
      {"二合, three groups of three", pick(consecutiveGroups({3, 3, 3}), 2), 27},
      {"三合, three groups all 主支", pick(consecutiveGroups({2, 3, 4}), 3, {true, true, true}), 24},
      {"an empty 主支 is no group", pick(consecutiveGroups({0, 1, 1, 1, 1, 1, 1}), 6, {true}), 1},
      {"and does not fill a line", pick(consecutiveGroups({0, 1, 1, 1, 1, 1}), 6, {true}), 0},
      {"fewer groups than a line", pick(consecutiveGroups({9, 9, 9, 9, 9}), 6), 0},
      {"more 主支 than a line holds", pick(consecutiveGroups({2, 2, 2}), 2, {true, true, true}), 0},
      {"as many 主支 as a line holds", pick(consecutiveGroups({2, 2, 2, 5}), 3, {true, true, true}), 8},
      {"638 隨機 without zone-2", pick(sixPairs, 6, {}, zone2(Zone2Mode::random)), 64},
      {"638 主支 doubles", pick(sixPairs, 6, {}, zone2(Zone2Mode::extraGroup, {3, 5})), 128},
      {"638 自選 does not", pick(sixPairs, 6, {}, zone2(Zone2Mode::roundRobin, {3, 5})), 64},
      {"638 主支 without zone-2", pick(sixPairs, 6, {}, zone2(Zone2Mode::extraGroup)), 0},
      {"638 自選 without zone-2", pick(sixPairs, 6, {}, zone2(Zone2Mode::roundRobin)), 0},
      {"539, the most lines allowed", pick(consecutiveGroups({5, 5, 5, 4, 4}), 5), 2000},
      {"539, one line more", pick(consecutiveGroups({1, 1, 1, 6, 9, 11}), 5), 2001},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(groupsDrawCount(c.pick), c.count) << c.name;
    // The count is computed apart from the lines, so both are held to the same number; a change to
    // the choosing rules in one of them alone fails here.
    EXPECT_EQ(generateGroupsPackage(c.pick).size(), c.count) << c.name;
  }
  // Far past any package, and counted without making a line.
  EXPECT_EQ(groupsDrawCount(pick(consecutiveGroups({7, 7, 7, 7, 7, 7, 7}), 6)), 7u * 117649u);
}

TEST(GroupsPackage, EveryLineTakesOneNumberOfKGroupsWithEveryRequiredGroupAndNoLineTwice) {
  // The flag lists are shorter than the group lists, and the required groups are not always the
  // leading ones: the first case requires groups 0 and 2, the last only group 1.
  const GroupsPackagePick cases[] = {
      pick(consecutiveGroups({2, 1, 3, 1, 2, 1, 4}), 6, {true, false, true}),
      pick(consecutiveGroups({3, 3, 3, 2}), 2),
      pick(consecutiveGroups({5, 1, 2, 3, 4}), 4, {false, true}),
  };
  for (const auto& c : cases) {
    std::set<Numbers> seen;
    for (const auto& line : generateGroupsPackage(c)) {
      ASSERT_EQ(line.numbers.size(), static_cast<std::size_t>(c.selectCount));
      std::set<std::size_t> groupsUsed;
      for (const int number : line.numbers) {
        for (std::size_t g = 0; g < c.groups.size(); ++g) {
          // consecutiveGroups never puts a number in two groups, so each number of a line points
          // to a single group. Two numbers from one group would leave groupsUsed smaller than the
          // line.
          if (std::ranges::count(c.groups[g], number) == 1) groupsUsed.insert(g);
        }
      }
      EXPECT_EQ(groupsUsed.size(), line.numbers.size()) << "one number from each of k groups";
      // Only the flagged positions are walked; groups past the end of isRequired are optional and
      // need no check.
      for (std::size_t g = 0; g < c.isRequired.size(); ++g) {
        EXPECT_TRUE(!c.isRequired[g] || groupsUsed.contains(g)) << "主支 group " << g;
      }
      // Sorting a copy makes two lines with the same numbers in a different order count as the
      // same line.
      auto sorted = line.numbers;
      std::ranges::sort(sorted);
      EXPECT_TRUE(seen.insert(sorted).second) << "no line twice";
      EXPECT_FALSE(line.zone2Numbers.has_value());
    }
  }
}

TEST(GroupsPackage, VariesTheFirstGroupFastestWithTheRequiredGroupsLast) {
  // Keeps the generated order both of the lines and of the numbers within a line, since both are
  // under test here.
  auto lines = [](const GroupsPackagePick& in) {
    std::vector<Numbers> all;
    for (const auto& line : generateGroupsPackage(in)) all.push_back(line.numbers);
    return all;
  };
  EXPECT_THAT(lines(pick({{1, 2}, {7, 8, 9}}, 2)),
              ElementsAre(Numbers{1, 7}, Numbers{2, 7}, Numbers{1, 8}, Numbers{2, 8}, Numbers{1, 9}, Numbers{2, 9}));
  // The choices of optional groups in order, each followed by the 主支 group.
  EXPECT_THAT(lines(pick({{1, 2}, {3}, {4}}, 2, {true})),
              ElementsAre(Numbers{3, 1}, Numbers{3, 2}, Numbers{4, 1}, Numbers{4, 2}));
  // With single-number groups nothing varies inside a choice, so this shows the order of the
  // choices alone: groups 0 and 1, then 0 and 2, then 1 and 2.
  EXPECT_THAT(lines(pick({{1}, {2}, {3}}, 2)), ElementsAre(Numbers{1, 2}, Numbers{1, 3}, Numbers{2, 3}));
}

TEST(GroupsPackage, GivesTheSecondZoneByMode) {
  const Groups groups{{1, 2}, {3}, {4}, {5}, {6}, {7}};
  // value() throws when a line has no second zone, so a missing one fails the test instead of
  // being skipped.
  auto zone2Of = [](const std::vector<Draw>& lines) {
    std::vector<Numbers> all;
    for (const auto& line : lines) all.push_back(line.zone2Numbers.value());
    return all;
  };

  // The one group of two gives two tuples, and each is repeated for both zone-2 numbers, making
  // four lines. The zone-2 number changes fastest, which keeps the lines of a tuple together.
  const auto doubled = generateGroupsPackage(pick(groups, 6, {}, zone2(Zone2Mode::extraGroup, {2, 5})));
  EXPECT_THAT(zone2Of(doubled), ElementsAre(Numbers{2}, Numbers{5}, Numbers{2}, Numbers{5}));
  EXPECT_EQ(doubled[0].numbers, doubled[1].numbers) << "a tuple's lines are adjacent";
  EXPECT_EQ(doubled[2].numbers, doubled[3].numbers);
  EXPECT_NE(doubled[0].numbers, doubled[2].numbers);

  const Groups four{{1, 2}, {3, 4}, {5}, {6}, {7}, {8}};
  // Two groups of two make four tuples and the mode adds no lines, so the two zone-2 numbers
  // simply take turns.
  EXPECT_THAT(zone2Of(generateGroupsPackage(pick(four, 6, {}, zone2(Zone2Mode::roundRobin, {3, 5})))),
              ElementsAre(Numbers{3}, Numbers{5}, Numbers{3}, Numbers{5}));
  // The counter runs over the whole package, across the choices of groups.
  const Groups seven{{1}, {2}, {3}, {4}, {5}, {6}, {7}};
  // Each of the seven choices of six groups holds a single tuple. A counter restarted for each
  // choice would give 1 on every line instead of 1, 4, 8 and round again.
  EXPECT_THAT(zone2Of(generateGroupsPackage(pick(seven, 6, {}, zone2(Zone2Mode::roundRobin, {1, 4, 8})))),
              ElementsAre(Numbers{1}, Numbers{4}, Numbers{8}, Numbers{1}, Numbers{4}, Numbers{8}, Numbers{1}));

  // Each fraction maps to 1 + floor(8 * x): 0.0 gives 1, 0.999 gives 8, 0.5 gives 5 and 0.3 gives
  // 3. The selected 2 has no effect in random mode.
  testing::ScriptedSource source({0.0, 0.999, 0.5, 0.3});
  const auto drawn = generateGroupsPackage(pick(four, 6, {}, zone2(Zone2Mode::random, {2})), source);
  EXPECT_THAT(zone2Of(drawn), ElementsAre(Numbers{1}, Numbers{8}, Numbers{5}, Numbers{3}));
  // An extra draw anywhere in the generator would shift the later zone-2 numbers and raise this
  // count.
  EXPECT_EQ(source.drawn(), 4u) << "one draw per tuple";
}

}  // namespace
}  // namespace qm73
