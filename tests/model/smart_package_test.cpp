// The smart package's lines laid onto a pool: only pool numbers, the entry's line count,
// no line twice, the guarantee kept for the operator's numbers, and the second zone per mode.

#include "model/smart_package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/game_table.h"
#include "model/list_ops.h"
#include "shipped_smart_array.h"

namespace qm73 {
namespace {

using testing::shippedWheelTable;

// The mapped lines back as positions of the ascending pool, each line ascending.
std::vector<WheelLine> positionsInPool(const std::vector<int>& pool, const std::vector<Draw>& draws) {
  std::vector<WheelLine> lines;
  for (const Draw& draw : draws) {
    WheelLine line;
    for (const int number : draw.numbers) {
      // Positions start at 1: in the pool 3, 8, 15 the number 15 becomes 3. A number outside the
      // pool would become the pool's size plus 1.
      line.push_back(static_cast<int>(std::ranges::find(pool, number) - pool.begin()) + 1);
    }
    std::ranges::sort(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Lays each chosen wheel onto a pool and checks the result as a customer's order: line count, line
// size, pool membership, repeats and coverage. The pools include ones with gaps, so a position
// mistaken for a number would be noticed.
TEST(PackageSmartDraws, UseOnlyThePoolNoLineTwiceAndKeepTheGuarantee) {
  struct Case {
    int lineSize;
    std::vector<int> pool;  // ascending
    Guarantee guarantee;
  };
  const Case cases[] = {
      {6, {3, 8, 15, 22, 29, 36, 41, 44, 47, 49}, {5, 4}},
      {6, {1, 2, 3, 4, 5, 6, 7}, {7, 5}},
      {6, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}, {7, 6}},
      {6, {5, 9, 13, 17, 21, 25, 29, 33, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}, {4, 4}},
      {5, {1, 5, 9, 13, 17, 21, 25}, {4, 3}},
      {5, rangeInclusive(1, 39), {5, 3}},
  };
  // A fixed seed makes the same shuffles on each run, so a failure can be repeated.
  MersenneSource source(7);
  for (const auto& c : cases) {
    const auto name = poolKey(c.lineSize, static_cast<int>(c.pool.size())) + "/" + guaranteeKey(c.guarantee);
    const auto* entry = shippedWheelTable().find(c.lineSize, static_cast<int>(c.pool.size()), c.guarantee);
    // Stops here if the shipped table lacks the entry, because the pointer is dereferenced next.
    ASSERT_NE(entry, nullptr) << name;
    // The empty second-zone argument asks for none, which the has_value() check below relies on.
    const auto draws = packageSmartDraws(c.pool, *entry, {}, source);
    ASSERT_EQ(draws.size(), entry->size()) << name;
    std::set<std::vector<int>> distinct;
    for (const Draw& draw : draws) {
      ASSERT_EQ(std::ssize(draw.numbers), c.lineSize) << name;
      auto sorted = draw.numbers;
      // The sorted copy serves three checks: equal numbers become neighbours for adjacent_find,
      // includes needs both ranges ascending, and the set treats lines as equal whatever their
      // order.
      std::ranges::sort(sorted);
      EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << name << ": a number twice on a line";
      EXPECT_TRUE(std::ranges::includes(c.pool, sorted)) << name << ": a number outside the pool";
      EXPECT_FALSE(draw.zone2Numbers.has_value()) << name;
      distinct.insert(sorted);
    }
    EXPECT_EQ(distinct.size(), draws.size()) << name << ": a line twice";
    // Coverage is checked on positions 1 to the pool's size, so the drawn numbers are first mapped
    // back. This tests the lines actually produced, not the table entry they came from.
    const auto coverage = checkCoverage(static_cast<int>(c.pool.size()), c.guarantee, positionsInPool(c.pool, draws));
    EXPECT_TRUE(coverage.covers()) << name << ": " << coverage.uncoveredCount << " sets of drawn numbers uncovered";
  }
}

TEST(PackageSmartDraws, ShuffleWhichNumbersShareALineAndTheLinesOrder) {
  const std::vector<int> pool = rangeInclusive(1, 10);
  const auto& lines = *shippedWheelTable().find(6, 10, {5, 5});
  MersenneSource source(11);
  // Both calls share one source, so the second continues where the first stopped and gets other
  // random values.
  const auto first = packageSmartDraws(pool, lines, {}, source);
  const auto second = packageSmartDraws(pool, lines, {}, source);
  EXPECT_NE(first, second) << "a second press lays the wheel out anew";
  // Takes its draws by value, so sorting leaves first and second as they were. Numbers are sorted
  // within each line and then the lines among themselves, which removes all trace of order.
  const auto sortedLines = [](std::vector<Draw> draws) {
    std::vector<std::vector<int>> numbers;
    for (auto& draw : draws) std::ranges::sort(draw.numbers), numbers.push_back(draw.numbers);
    std::ranges::sort(numbers);
    return numbers;
  };
  // Stricter than the check above: the same lines in another order would pass there but compare
  // equal here.
  EXPECT_NE(sortedLines(first), sortedLines(second)) << "another mapping of positions onto numbers";
}

TEST(PackageSmartDraws, GiveEachLineTheSecondZoneOfItsMode) {
  const std::vector<int> pool = rangeInclusive(1, 18);
  const auto& lines = *shippedWheelTable().find(6, 18, {6, 4});
  const auto picked = packageSmartDraws(pool, lines, {SmartZone2::Mode::operatorsPick, 5});
  // The operator's number must be on each line, alone in its zone.
  for (const Draw& draw : picked) EXPECT_EQ(draw.zone2Numbers, std::vector<int>{5});

  // The 0 passed here lies outside 1 to ZONE2_COUNT, so the range checks below would catch it
  // being used as a number.
  const auto drawn = packageSmartDraws(pool, lines, {SmartZone2::Mode::random, 0});
  std::set<int> seen;
  for (const Draw& draw : drawn) {
    // Both assertions come before front(), which needs a zone that is present and not empty.
    ASSERT_TRUE(draw.zone2Numbers.has_value());
    ASSERT_EQ(draw.zone2Numbers->size(), 1u);
    EXPECT_GE(draw.zone2Numbers->front(), 1);
    EXPECT_LE(draw.zone2Numbers->front(), ZONE2_COUNT);
    seen.insert(draw.zone2Numbers->front());
  }
  EXPECT_GT(seen.size(), 1u) << "drawn afresh for every line, not once for the order";
}

}  // namespace
}  // namespace qm73
