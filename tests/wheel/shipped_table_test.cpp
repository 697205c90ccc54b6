// The wheel table the smart package ships: every entry the operator can buy is there, well
// formed, at the count on its button, and keeps its guarantee for every possible draw.
// An entry still above its count (its best verified design is larger) is listed with its
// excess in the test output instead of failing, so the gap stays visible.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "model/wheel_table.h"
#include "table_files.h"
#include "target_counts.h"

namespace qm73 {
namespace {

using ::testing::UnorderedElementsAreArray;
using wheelgen::targetEntries;
using wheelgen::TargetEntry;

constexpr const char* kShippedTable = "www/assets/smart-array.json";

// Builds the key in the same form as the shipped side of the order test below, so the two lists
// compare as plain strings and a failure names the entry.
std::string keyOf(const TargetEntry& entry) {
  return poolKey(entry.lineSize, entry.poolSize) + "/" + guaranteeKey(entry.guarantee);
}

// The table is read once for the suite and shared by its tests, which only read it; a test that
// changed it would affect those run after it.
class ShippedWheelTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto parsed = wheelgen::readTable(kShippedTable);
    ASSERT_TRUE(parsed.has_value()) << parsed.error();
    table_ = new WheelTable(std::move(*parsed));
  }
  static void TearDownTestSuite() { delete table_, table_ = nullptr; }

  // The entry must be in the table: find returns null for one it lacks, and the result is
  // dereferenced here. The order test below is what checks that the entries are present.
  static const std::vector<WheelLine>& linesOf(const TargetEntry& entry) {
    return *table_->find(entry.lineSize, entry.poolSize, entry.guarantee);
  }

  static inline WheelTable* table_ = nullptr;
};

TEST_F(ShippedWheelTable, HoldsExactlyTheEntriesOnSaleInTableOrder) {
  std::vector<std::string> shipped;
  std::set<std::string> pools;
  for (const WheelPool& pool : table_->pools()) {
    pools.insert(poolKey(pool.lineSize, pool.poolSize));
    for (const WheelEntry& entry : pool.entries) {
      shipped.push_back(poolKey(pool.lineSize, pool.poolSize) + "/" + guaranteeKey(entry.guarantee));
    }
  }
  std::vector<std::string> expected;
  for (const TargetEntry& entry : targetEntries()) expected.push_back(keyOf(entry));
  // Vectors compare element by element, so a missing, extra, repeated or reordered entry fails.
  // The fixed totals that follow also catch a change made to both the target list and the table,
  // which would still compare equal.
  EXPECT_EQ(shipped, expected);
  EXPECT_EQ(pools.size(), 36u);
  EXPECT_EQ(expected.size(), 179u);
  EXPECT_EQ(std::accumulate(targetEntries().begin(), targetEntries().end(), 0,
                            [](int sum, const TargetEntry& entry) { return sum + entry.lineCount; }),
            31219);
}

// Only too few lines is a failure. An entry with a count of 405 that ships 416 lines passes and is
// listed as +11.
TEST_F(ShippedWheelTable, EveryEntryHasItsCountOrListsItsExcess) {
  int totalExcess = 0;
  std::string overList;
  for (const TargetEntry& entry : targetEntries()) {
    const auto shipped = static_cast<int>(linesOf(entry).size());
    EXPECT_GE(shipped, entry.lineCount) << keyOf(entry) << " ships fewer lines than its count";
    if (shipped > entry.lineCount) {
      totalExcess += shipped - entry.lineCount;
      overList += keyOf(entry) + " +" + std::to_string(shipped - entry.lineCount) + "; ";
    }
  }
  RecordProperty("entries_over_count", overList);
  RecordProperty("total_excess_lines", totalExcess);
  std::cout << "entries above their count: " << (overList.empty() ? "none" : overList) << "total excess " << totalExcess
            << " lines\n";
}

TEST_F(ShippedWheelTable, EveryEntryKeepsItsGuaranteeForEveryDraw) {
  for (const TargetEntry& entry : targetEntries()) {
    const CoverageReport report = checkCoverage(entry.poolSize, entry.guarantee, linesOf(entry));
    EXPECT_TRUE(report.covers()) << keyOf(entry) << ": " << report.uncoveredCount << " sets unmatched";
  }
}

TEST_F(ShippedWheelTable, TellingRowsAreShippedAsTheyAre) {
  struct Row {
    int lineSize, poolSize;
    Guarantee guarantee;
    std::vector<WheelLine> lines;
  };
  // The 7,5 row needs one line: with the whole pool of seven drawn, it matches six. In the 5,5 row
  // each line omits one number, 7 down to 2; a draw of five leaves two numbers out, at least one
  // of them in 2 to 7, and the line omitting that one holds the draw.
  const Row rows[] = {
      {6, 7, {7, 5}, {{1, 2, 3, 4, 5, 6}}},
      {6,
       7,
       {5, 5},
       {{1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4, 5, 7},
        {1, 2, 3, 4, 6, 7},
        {1, 2, 3, 5, 6, 7},
        {1, 2, 4, 5, 6, 7},
        {1, 3, 4, 5, 6, 7}}},
      {6, 8, {3, 3}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}},
      {5, 7, {4, 3}, {{1, 2, 3, 4, 5}, {1, 2, 3, 5, 6}, {1, 3, 4, 6, 7}}},
      {5, 6, {3, 3}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}, {1, 2, 4, 5, 6}}},
  };
  for (const Row& row : rows) {
    const auto* lines = table_->find(row.lineSize, row.poolSize, row.guarantee);
    ASSERT_NE(lines, nullptr);
    // The order of the lines is free, but their number and the order of positions inside each line
    // are not.
    EXPECT_THAT(*lines, UnorderedElementsAreArray(row.lines))
        << poolKey(row.lineSize, row.poolSize) << "/" << guaranteeKey(row.guarantee);
  }
}

}  // namespace
}  // namespace qm73
