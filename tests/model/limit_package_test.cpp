// The limit package's generators on their own: the lines a budget buys out of a pick, and
// the rotation of every other number around fixed ones.

#include "model/limit_package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "model/list_ops.h"
#include "scripted_source.h"

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using Numbers = std::vector<int>;

// Order does not matter, and an empty wanted list is held by any line, so picks without required
// numbers pass.
bool holdsAll(const Numbers& line, const Numbers& wanted) {
  return std::ranges::all_of(wanted, [&](int number) { return std::ranges::find(line, number) != line.end(); });
}

// Every line k distinct numbers out of required + pool, with all required ones, no two
// lines alike.
void expectDistinctLinesOf(const std::vector<Draw>& lines, const LimitPackagePick& pick, const std::string& name) {
  // Lines are stored sorted, so the same numbers in another order still count as a repeat.
  std::set<Numbers> seen;
  std::set<int> allowed(pick.required.begin(), pick.required.end());
  allowed.insert(pick.pool.begin(), pick.pool.end());
  for (const auto& line : lines) {
    auto sorted = line.numbers;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted.size(), static_cast<std::size_t>(pick.selectCount)) << name;
    // A set drops repeats, so equal sizes mean that no number appears twice within the line.
    EXPECT_EQ(std::set<int>(sorted.begin(), sorted.end()).size(), sorted.size()) << name;
    EXPECT_TRUE(std::ranges::all_of(sorted, [&](int n) { return allowed.contains(n); })) << name;
    EXPECT_TRUE(holdsAll(sorted, pick.required)) << name;
    EXPECT_TRUE(seen.insert(sorted).second) << name << ": a line twice";
  }
}

TEST(GenPackageLimit, MakesExactlyTheLinesAskedForUpToEveryPossibleOne) {
  struct Case {
    const char* name;
    LimitPackagePick pick;
  };
  // Required numbers take their places first and the pool fills the rest: two required and six
  // others leave 6 over 4 = 15 lines, five required and 44 others leave 44. Three cases ask for
  // every possible line, where drawing without repeats is hardest. The others take a part, such as
  // 20 of the 56 lines that 8 over 5 allows.
  const Case cases[] = {
      {"649, 7 numbers, all 7 lines", {6, {}, rangeInclusive(1, 7), std::nullopt, 7}},
      {"649, 2 主支 + 6, all 15 lines", {6, {3, 40}, {1, 2, 9, 17, 25, 33}, std::nullopt, 15}},
      {"649, 5 主支 + 44, all 44 lines", {6, {1, 2, 3, 4, 5}, rangeInclusive(6, 49), std::nullopt, 44}},
      {"649, all 49 numbers, 4000 lines", {6, {}, rangeInclusive(1, 49), std::nullopt, 4000}},
      {"539, 10 numbers, 5 lines", {5, {}, rangeInclusive(30, 39), std::nullopt, 5}},
      {"638, 1 主支 + 8, 20 lines", {6, {38}, rangeInclusive(1, 8), Numbers{2, 7}, 20}},
  };
  // The fixed seed makes a failure repeatable. The source is shared by all cases, so adding or
  // moving one changes the draws of those after it.
  MersenneSource source(2024);
  for (const auto& c : cases) {
    const auto lines = genPackageLimit(c.pick, source);
    ASSERT_TRUE(lines.has_value()) << c.name << ": " << lines.error();
    EXPECT_EQ(lines->size(), c.pick.lineCount) << c.name;
    expectDistinctLinesOf(*lines, c.pick, c.name);
    for (const auto& line : *lines) {
      EXPECT_FALSE(line.drawNo.has_value()) << c.name;
      // A pick without a second zone must give lines without one, not lines with an empty list.
      if (!c.pick.zone2) {
        EXPECT_FALSE(line.zone2Numbers.has_value()) << c.name;
        continue;
      }
      ASSERT_TRUE(line.zone2Numbers.has_value()) << c.name;
      // ElementsAre with one matcher also requires exactly one zone-2 number on the line,
      // whichever of the selected ones it is.
      EXPECT_THAT(*line.zone2Numbers, ElementsAre(::testing::AnyOfArray(*c.pick.zone2))) << c.name;
    }
  }
}

TEST(GenPackageLimit, DrawsRanksAmongTheSubsetsOfTheShuffledPool) {
  // Shuffle of 1 2 3 4: swap 0 and 3, then nothing -> 4 2 3 1. Its 2-subsets by rank:
  // 4 2, 4 3, 4 1, 2 3, 2 1, 3 1. Ranks drawn: 3, then 0.
  testing::ScriptedSource source({0.99, 0.0, 0.0, 0.0, 0.5, 0.0});
  // The first four values go to the shuffle, one per pool number, and the last two to the ranks:
  // floor(0.5 * 6) = 3 and floor(0.0 * 6) = 0. The required 9 takes one of the three places, which
  // leaves the six 2-subsets of the pool.
  const auto lines = genPackageLimit({3, {9}, {1, 2, 3, 4}, std::nullopt, 2}, source);
  ASSERT_TRUE(lines.has_value()) << lines.error();
  ASSERT_EQ(lines->size(), 2u);
  // Rank 3 is the subset 2 3, placed after the required number. Neither the line nor the list of
  // lines is sorted, so the expected order is the order drawn.
  EXPECT_THAT(lines->at(0).numbers, ElementsAre(9, 2, 3));
  EXPECT_THAT(lines->at(1).numbers, ElementsAre(9, 4, 2));
  EXPECT_EQ(source.drawn(), 6u);
}

TEST(GenPackageLimit, RefusesWhatCannotBeMade) {
  struct Case {
    const char* name;
    LimitPackagePick pick;
    std::string refusal;
  };
  // The shortage messages name the possible count first, then the count asked for. An engaged but
  // empty zone 2 means a game that has one with nothing selected, which is refused here;
  // std::nullopt means no second zone at all.
  const Case cases[] = {
      {"one line too many", {6, {}, rangeInclusive(1, 7), std::nullopt, 8}, "所選號碼只能組成7注，不足8注"},
      {"16 of 15", {6, {3, 40}, {1, 2, 9, 17, 25, 33}, std::nullopt, 16}, "所選號碼只能組成15注，不足16注"},
      {"4000 of 44",
       {6, {1, 2, 3, 4, 5}, rangeInclusive(6, 49), std::nullopt, 4000},
       "所選號碼只能組成44注，不足4000注"},
      {"主支 fill a line", {5, {1, 2, 3, 4, 5}, {6, 7}, std::nullopt, 1}, "主支號碼數量須小於開獎球號數量"},
      {"638 without zone 2", {6, {}, rangeInclusive(1, 10), Numbers{}, 1}, "請選擇第二區號碼"},
  };
  for (const auto& c : cases) {
    const auto lines = genPackageLimit(c.pick);
    ASSERT_FALSE(lines.has_value()) << c.name;
    EXPECT_EQ(lines.error(), c.refusal) << c.name;
  }
}

TEST(GenPackageAllWithRequired, PlaysEveryOtherNumberOnceAndTheTopUpTwice) {
  struct Case {
    const char* name;
    RotationPackagePick pick;
    std::size_t lineCount;
    std::size_t playedTwice;
  };
  // The line count is the other numbers divided by the free places, rounded up, and the places
  // left over are filled by numbers played again. With 2 fixed out of 49, 47 others at four a line
  // need 12 lines, or 48 places, so one number plays twice. With 1 fixed, 48 others at five a line
  // need 10 lines, or 50 places, so two do.
  const Case cases[] = {
      {"649 with 2", {49, 6, {7, 30}, std::nullopt}, 12, 1},
      {"649 with 5", {49, 6, {1, 2, 3, 4, 5}, std::nullopt}, 44, 0},
      {"649 with 1", {49, 6, {49}, std::nullopt}, 10, 2},
      {"539 with 4", {39, 5, {1, 10, 20, 39}, std::nullopt}, 35, 0},
      {"539 with 1", {39, 5, {8}, std::nullopt}, 10, 2},
      {"638 with 3", {38, 6, {11, 12, 13}, Numbers{4}}, 12, 1},
  };
  MersenneSource source(7);
  for (const auto& c : cases) {
    const auto lines = genPackageAllWithRequired(c.pick, source);
    ASSERT_TRUE(lines.has_value()) << c.name << ": " << lines.error();
    ASSERT_EQ(lines->size(), c.lineCount) << c.name;
    // The count is also available without making any lines, and must match what the generator
    // really makes.
    EXPECT_EQ(rotationLineCount(c.pick.numbersCount, c.pick.selectCount, c.pick.fixed.size()), c.lineCount)
        << c.name << ": the count the order line shows";
    std::map<int, int> plays;
    for (const auto& line : *lines) {
      ASSERT_EQ(line.numbers.size(), static_cast<std::size_t>(c.pick.selectCount)) << c.name;
      EXPECT_TRUE(std::equal(c.pick.fixed.begin(), c.pick.fixed.end(), line.numbers.begin()))
          << c.name << ": fixed first";
      EXPECT_EQ(std::set<int>(line.numbers.begin(), line.numbers.end()).size(), line.numbers.size()) << c.name;
      // Starts past the fixed numbers, which the check above found at the front, so plays counts
      // only the rotated ones.
      for (auto n = line.numbers.begin() + static_cast<std::ptrdiff_t>(c.pick.fixed.size()); n != line.numbers.end();
           ++n) {
        ++plays[*n];
      }
      EXPECT_EQ(line.zone2Numbers, c.pick.zone2 ? std::optional<Numbers>(Numbers{4}) : std::nullopt) << c.name;
    }
    const auto others = difference(rangeInclusive(1, c.pick.numbersCount), c.pick.fixed);
    // Equal sizes together with the containment check below show that the numbers played are
    // exactly the others, with no fixed or out-of-range number among them.
    EXPECT_EQ(plays.size(), others.size()) << c.name << ": every other number played";
    EXPECT_TRUE(std::ranges::all_of(others, [&](int n) { return plays.contains(n); })) << c.name;
    EXPECT_EQ(std::ranges::count(plays | std::views::values, 2), static_cast<long>(c.playedTwice)) << c.name;
    // The numbers played twice and once add up to all the others, so none can have been played
    // three times.
    EXPECT_EQ(std::ranges::count(plays | std::views::values, 1), static_cast<long>(others.size() - c.playedTwice))
        << c.name;
  }
}

TEST(GenPackageAllWithRequired, GivesA638LineAnyZone2NumberWhenNoneIsSelected) {
  MersenneSource source(99);
  std::set<int> zone2Seen;
  for (int round = 0; round < 20; ++round) {
    // An empty zone 2 is accepted here, unlike in genPackageLimit, and each line then gets a drawn
    // number. The 37 other numbers at five a line make 8 lines, so the twenty rounds give 160
    // draws.
    const auto lines = genPackageAllWithRequired({38, 6, {1}, Numbers{}}, source);
    ASSERT_TRUE(lines.has_value());
    for (const auto& line : *lines) {
      ASSERT_TRUE(line.zone2Numbers.has_value());
      ASSERT_EQ(line.zone2Numbers->size(), 1u);
      zone2Seen.insert(line.zone2Numbers->front());
    }
  }
  // Comparing the whole set checks both ends: nothing outside 1 to 8 is drawn, and none of the
  // eight is left out. The fixed seed keeps this from depending on chance.
  EXPECT_EQ(zone2Seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(GenPackageAllWithRequired, RefusesFixedNumbersThatFillALine) {
  // Five fixed numbers in a five-number game leave no place to rotate the others through, so there
  // is no line count to work out and the pick is refused.
  const auto lines = genPackageAllWithRequired({39, 5, {1, 2, 3, 4, 5}, std::nullopt});
  ASSERT_FALSE(lines.has_value());
  EXPECT_EQ(lines.error(), "主支號碼數量須小於開獎球號數量");
}

}  // namespace
}  // namespace qm73
