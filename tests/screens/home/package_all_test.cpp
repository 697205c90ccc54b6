// The full-coverage package's lines, run many times per game and variant: the shape of
// every line, the covering of the whole range, the second zone, the extra lines, and the
// bets and price the result screen counts for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "model/list_ops.h"
#include "screens/home/package_all_run.h"

namespace qm73 {
namespace {

using Numbers = std::vector<int>;

// At most one flag is set in each of these three variants. The rows below expect a system order
// from the last two and ordinary lines from kPlain.
constexpr PackageAllAction kPlain{.genFullZone2 = false, .plusMode = false};
constexpr PackageAllAction kFullZone2{.genFullZone2 = true, .plusMode = false};
constexpr PackageAllAction kPlus{.genFullZone2 = false, .plusMode = true};
// The checks made after the run loop rest on chance, so the count must stay large. If the first
// line's second-zone number is uniform over eight, one given number is missed in all 300 runs with
// probability (7/8)^300, about 4e-18; at ten runs it would be missed about one time in four.
constexpr int kRuns = 300;

// Takes its argument by value, so the caller's vector keeps its order. The second-zone check below
// needs this: it compares sorted(zone2) and then still reads the first line's number from
// zone2.front().
Numbers sorted(Numbers numbers) {
  std::ranges::sort(numbers);
  return numbers;
}

// True from a single shared number on. An empty list on either side gives false.
bool overlap(const Numbers& a, const Numbers& b) {
  return std::ranges::any_of(a, [&](int n) { return std::ranges::find(b, n) != b.end(); });
}

// Holds over a run: the covering lines, their filled-in tail set aside, are the range
// 1..N cut into pieces.
Numbers coveredOnce(const std::vector<Draw>& draws, int coveringLines, int filled) {
  // Nothing removes duplicates here. The result equals 1..N only if every number comes up exactly
  // once, so a gap and a repeat both fail the comparison.
  Numbers numbers;
  for (int line = 0; line < coveringLines; ++line) {
    // The index is unchecked, so draws must hold at least coveringLines entries. The test asserts
    // the line count before it calls this.
    const auto& on = draws[static_cast<std::size_t>(line)].numbers;
    // Only the last covering line is cut short, and the filled-in numbers must stand at its end,
    // which works because the generator leaves lines unsorted. For plain 649, 9 lines of 6 give 54
    // places for 49 numbers, so 5 are filled in and the last line counts with 1 number. filled
    // must not exceed the line size, or the unsigned subtraction wraps.
    const auto own = line + 1 == coveringLines ? on.size() - static_cast<std::size_t>(filled) : on.size();
    numbers.insert(numbers.end(), on.begin(), on.begin() + static_cast<std::ptrdiff_t>(own));
  }
  return sorted(numbers);
}

// How often each number stands on the covering lines.
std::map<int, int> occurrences(const std::vector<Draw>& draws, int coveringLines) {
  std::map<int, int> counts;
  for (int line = 0; line < coveringLines; ++line) {
    for (const int n : draws[static_cast<std::size_t>(line)].numbers) ++counts[n];
  }
  return counts;
}

TEST(PackageAllOrder, EachGameAndVariantMakesItsLinesBetsAndPrice) {
  // filled is lineSize * coveringLines minus the game's range: for 539 with 6 numbers a line, 6 *
  // 7 - 39 = 3. extraLines bring a 638 order without the full second zone up to 8 lines, one for
  // each second-zone number.
  struct Row {
    const char* game;
    PackageAllAction variant;
    int lineSize, coveringLines, filled, extraLines;
    bool isSystem;
    std::uint64_t bets, price;
  };
  // bets is the number of lines times the bets in one line. 638 with 8 numbers has 5 + 3 = 8 lines
  // of C(8, 6) = 28 bets, so 224, and at 100 a bet the price is 22400. The full second zone
  // multiplies by 8 instead: 7 lines * 8 = 56 bets. 649 and 539 cost 50 a bet.
  const Row rows[] = {
      {"649", kPlain, 6, 9, 5, 0, false, 9, 450},      {"649", kPlus, 7, 7, 0, 0, true, 49, 2450},
      {"649", kPlus, 8, 7, 7, 0, true, 196, 9800},     {"649", kPlus, 9, 6, 5, 0, true, 504, 25200},
      {"539", kPlain, 5, 8, 1, 0, false, 8, 400},      {"539", kPlus, 6, 7, 3, 0, true, 42, 2100},
      {"539", kPlus, 7, 6, 3, 0, true, 126, 6300},     {"539", kPlus, 8, 5, 1, 0, true, 280, 14000},
      {"638", kPlain, 6, 7, 4, 1, false, 8, 800},      {"638", kPlus, 7, 6, 4, 2, true, 56, 5600},
      {"638", kPlus, 8, 5, 2, 3, true, 224, 22400},    {"638", kPlus, 9, 5, 7, 3, true, 672, 67200},
      {"638", kFullZone2, 6, 7, 4, 0, true, 56, 5600},
  };
  // The constant seed makes a failure repeatable. The source is created once, outside both loops,
  // because the counts over many runs need its state to move on from one run to the next.
  MersenneSource source(20260206);
  for (const auto& row : rows) {
    const auto name = std::string(row.game) +
                      (row.variant.plusMode       ? " plus "
                       : row.variant.genFullZone2 ? " full "
                                                  : " plain ") +
                      std::to_string(row.lineSize);
    const int numbersCount = findGame(row.game)->numbersCount;
    const auto lineCount = static_cast<std::size_t>(row.coveringLines + row.extraLines);
    std::set<int> onExtraLines;
    std::map<int, int> zone2AtFirstLine;
    int extraLinesOverlapping = 0;
    int unsortedRuns = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto order = packageAllOrder(
          row.game, row.variant, {.multiperiod = 1, .lineSize = row.lineSize, .zone2Choice = std::nullopt}, source);
      const auto& draws = order.draws;
      ASSERT_TRUE(checkOrder(order)) << name << ": " << checkOrder(order).error();
      // Must come before coveredOnce and occurrences, which index the lines unchecked. A failed
      // ASSERT leaves the whole test, so the rows after it are not run.
      ASSERT_EQ(draws.size(), lineCount) << name;
      for (const auto& draw : draws) ASSERT_EQ(draw.numbers.size(), static_cast<std::size_t>(row.lineSize)) << name;
      ASSERT_EQ(coveredOnce(draws, row.coveringLines, row.filled), rangeInclusive(1, numbersCount)) << name;
      const auto counts = occurrences(draws, row.coveringLines);
      // Together with the check above, this proves the filled-in numbers differ from one another.
      // If one were filled in twice it would stand three times, and the count of numbers seen
      // twice would fall short of filled.
      ASSERT_EQ(std::ranges::count_if(counts, [](const auto& entry) { return entry.second == 2; }), row.filled)
          << name << ": each filled-in number stands on exactly one other covering line";
      EXPECT_EQ(order.isSystem, row.isSystem) << name;
      EXPECT_EQ(getExpandedDrawCount(order), row.bets) << name;
      EXPECT_EQ(getTotalCost(order), row.price) << name;

      for (std::size_t extra = static_cast<std::size_t>(row.coveringLines); extra < lineCount; ++extra) {
        onExtraLines.insert(draws[extra].numbers.begin(), draws[extra].numbers.end());
        // Compares neighbours only, and the bound on extra + 1 keeps the last line from reading
        // past the end. If the extra lines were cut from one shuffled range they could not
        // overlap, since even three lines of 9 need just 27 of the 38 numbers.
        if (extra + 1 < lineCount && overlap(draws[extra].numbers, draws[extra + 1].numbers)) ++extraLinesOverlapping;
      }
      if (std::ranges::any_of(draws, [](const Draw& draw) { return !std::ranges::is_sorted(draw.numbers); })) {
        ++unsortedRuns;
      }
      if (std::string(row.game) != "638") {
        EXPECT_TRUE(std::ranges::none_of(draws, [](const Draw& draw) { return draw.zone2Numbers.has_value(); }))
            << name;
      } else if (row.variant.genFullZone2) {
        for (const auto& draw : draws) EXPECT_EQ(draw.zone2Numbers, rangeInclusive(1, ZONE2_COUNT)) << name;
      } else {
        Numbers zone2;
        for (const auto& draw : draws) {
          // Checked first so that the access to front() below always has an optional with a value
          // and a list that is not empty.
          ASSERT_EQ(draw.zone2Numbers.value_or(Numbers{}).size(), 1u) << name;
          zone2.push_back(draw.zone2Numbers->front());
        }
        ASSERT_EQ(sorted(zone2), rangeInclusive(1, ZONE2_COUNT)) << name << ": each second-zone number once";
        // zone2 is still in line order here, so its front belongs to the first line. The map's
        // keys collect the numbers seen there over all runs.
        ++zone2AtFirstLine[zone2.front()];
      }
    }
    EXPECT_GT(unsortedRuns, 0) << name << ": the result screen sorts, the generator does not";
    if (row.extraLines > 0) {
      EXPECT_EQ(onExtraLines.size(), static_cast<std::size_t>(numbersCount)) << name << ": drawn from the whole range";
    }
    if (row.extraLines > 1) {
      EXPECT_GT(extraLinesOverlapping, 0) << name << ": drawn each on its own";
    }
    if (std::string(row.game) == "638" && !row.variant.genFullZone2) {
      EXPECT_EQ(zone2AtFirstLine.size(), static_cast<std::size_t>(ZONE2_COUNT)) << name << ": in random order";
    }
  }
}

TEST(PackageAllOrder, AChosenSecondZoneNumberStandsOnEveryLine) {
  struct Case {
    PackageAllAction variant;
    int lineSize, zone2;
  };
  // The three line sizes give 7 + 1, 5 + 3 and 6 + 2 lines, so the check for 8 lines covers extra
  // lines as well as covering ones.
  const Case cases[] = {{kPlain, 6, 3}, {kPlus, 9, 8}, {kPlus, 7, 1}};
  for (const auto& c : cases) {
    const auto order =
        packageAllOrder("638", c.variant, {.multiperiod = 1, .lineSize = c.lineSize, .zone2Choice = c.zone2});
    ASSERT_EQ(order.draws.size(), 8u) << c.lineSize;
    for (const auto& draw : order.draws) EXPECT_EQ(draw.zone2Numbers, Numbers{c.zone2}) << c.lineSize;
  }
}

TEST(PackageAllOrder, CarriesThePeriodsAndDrawsNewLinesEachTime) {
  const PackageAllChoices threePeriods{.multiperiod = 3, .lineSize = 6, .zone2Choice = std::nullopt};
  const auto first = packageAllOrder("649", kPlain, threePeriods);
  const auto second = packageAllOrder("649", kPlain, threePeriods);
  EXPECT_EQ(first.multiperiod, 3);
  // Both are optionals, so this fails as soon as either one is set.
  EXPECT_FALSE(first.subtype || first.multiplier);
  // 9 lines * 3 periods * 50 = 1350.
  EXPECT_EQ(orderHeading(first).text, "球號( 9注 3期 共1350元 )");
  EXPECT_NE(first.draws, second.draws);
}

}  // namespace
}  // namespace qm73
