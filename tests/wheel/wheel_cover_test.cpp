/*
 * Checks checkCoverage, which tells whether a set of lines guarantees hit2 matches in some line
 * for every draw of hit1 numbers from the pool. Small known designs and edge cases come first;
 * random designs are then compared with a slow count that tries every draw against every line.
 */
#include "model/wheel_cover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "model/k_combinations.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four lines of 6 out of 8 that hold three of any three drawn numbers.
const std::vector<WheelLine> kEightThreeThree = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}};

// drawn must be in ascending order because it is searched by halving. With hit2 at 0 any line at
// all matches, but an empty list still does not.
bool someLineMatches(const std::vector<int>& drawn, int hit2, const std::vector<WheelLine>& lines) {
  return std::ranges::any_of(lines, [&](const WheelLine& line) {
    return std::ranges::count_if(line, [&](int p) { return std::ranges::binary_search(drawn, p); }) >= hit2;
  });
}

// The slow, obviously right count: every hit1-set against every line.
std::uint64_t bruteForceUncovered(int poolSize, Guarantee guarantee, const std::vector<WheelLine>& lines) {
  std::uint64_t uncovered = 0;
  // Cost grows with the number of draws times the lines, so this suits only small pools.
  for (const auto& drawn : KCombinations<int>(rangeInclusive(1, poolSize), guarantee.hit1)) {
    if (!someLineMatches(drawn, guarantee.hit2, lines)) ++uncovered;
  }
  return uncovered;
}

TEST(WheelCoverage, AKnownDesignCovers) {
  const CoverageReport report = checkCoverage(8, {3, 3}, kEightThreeThree);
  EXPECT_TRUE(report.covers());
  EXPECT_THAT(report.firstUncovered, IsEmpty());
}

TEST(WheelCoverage, AMissingLineLeavesSetsUnmatched) {
  // Without the last line, the sets missed are those taking one number from each of the pairs 3-4,
  // 5-6 and 7-8: eight in all, the first being 3, 5, 7.
  const std::vector<WheelLine> three(kEightThreeThree.begin(), kEightThreeThree.end() - 1);
  const CoverageReport report = checkCoverage(8, {3, 3}, three);
  EXPECT_FALSE(report.covers());
  EXPECT_EQ(report.uncoveredCount, bruteForceUncovered(8, {3, 3}, three));
  EXPECT_THAT(report.firstUncovered, ElementsAre(3, 5, 7));  // the first set no line holds
}

TEST(WheelCoverage, CoveringOneMatchLessIsNotEnough) {
  // Every three drawn numbers meet some line in two, but not always in three.
  const std::vector<WheelLine> lines = {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 7, 8}};
  // The draw 3, 5, 7 shows the difference: the first line holds 3 and 5, which is enough for two,
  // but no line holds all three.
  EXPECT_TRUE(checkCoverage(8, {3, 2}, lines).covers());
  EXPECT_FALSE(checkCoverage(8, {3, 3}, lines).covers());
}

TEST(WheelCoverage, EdgeGuarantees) {
  // Needing no matches is met by any line, even one with the number 8 outside this pool of 7, yet
  // it still takes one line to meet it.
  EXPECT_TRUE(checkCoverage(7, {5, 0}, kEightThreeThree).covers());
  EXPECT_FALSE(checkCoverage(7, {5, 0}, {}).covers());
  // Without lines every draw is uncovered: 3 out of 6 makes 20.
  EXPECT_EQ(checkCoverage(6, {3, 1}, {}).uncoveredCount, 20u);
  // A position outside the pool is never drawn inside it.
  EXPECT_FALSE(checkCoverage(6, {6, 6}, std::vector<WheelLine>{{1, 2, 3, 4, 5, 7}}).covers());
  EXPECT_TRUE(checkCoverage(6, {6, 6}, std::vector<WheelLine>{{1, 2, 3, 4, 5, 6}}).covers());
}

TEST(WheelCoverage, AgreesWithBruteForceOnRandomDesigns) {
  // A fixed seed repeats the same designs on each run, so a failure can be reproduced with the
  // same library.
  std::mt19937 random(20261217);
  struct Shape {
    int lineSize, poolSize;
    Guarantee guarantee;
  };
  // The shapes include a draw larger than the line, 7 numbers against lines of 6. Pools stay small
  // for the brute force: the largest, 6 out of 13, has 1716 draws.
  const Shape shapes[] = {{6, 10, {5, 4}}, {6, 12, {6, 5}}, {5, 11, {4, 3}}, {6, 9, {7, 6}},
                          {5, 12, {3, 3}}, {6, 11, {4, 2}}, {6, 13, {6, 4}}};
  for (const Shape& shape : shapes) {
    for (std::size_t lineCount : {3u, 12u, 40u}) {
      std::vector<WheelLine> lines;
      for (std::size_t i = 0; i < lineCount; ++i) {
        auto pool = rangeInclusive(1, shape.poolSize);
        std::ranges::shuffle(pool, random);
        // Taking the front of a shuffled pool gives distinct numbers, which are then put in
        // ascending order like the hand-written lines.
        WheelLine line(pool.begin(), pool.begin() + shape.lineSize);
        std::ranges::sort(line);
        lines.push_back(line);
      }
      const CoverageReport report = checkCoverage(shape.poolSize, shape.guarantee, lines);
      SCOPED_TRACE(std::to_string(shape.poolSize) + " " + std::to_string(shape.guarantee.hit1) + "," +
                   std::to_string(shape.guarantee.hit2) + " lines " + std::to_string(lineCount));
      EXPECT_EQ(report.uncoveredCount, bruteForceUncovered(shape.poolSize, shape.guarantee, lines));
      // The reported example is checked on its own: it must be a full draw of hit1 numbers that no
      // line matches, so a right count with a wrong example still fails.
      if (!report.covers()) {
        EXPECT_EQ(std::ssize(report.firstUncovered), shape.guarantee.hit1);
        EXPECT_FALSE(someLineMatches(report.firstUncovered, shape.guarantee.hit2, lines));
      }
    }
  }
}

}  // namespace
}  // namespace qm73
