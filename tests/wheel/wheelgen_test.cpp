#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "constructions.h"
#include "exact_size_search.h"
#include "model/wheel_table.h"
#include "padding.h"

namespace qm73::wheelgen {
namespace {

using ::testing::ElementsAre;

TEST(Wheelgen, SteinerSystemHoldsEveryThreeNumbersOnce) {
  const auto lines = steinerSystem3622();
  ASSERT_EQ(lines.size(), 77u);  // C(22,3) / C(6,3): each triple on exactly one line
  EXPECT_TRUE(checkEntryShape(6, 22, lines).has_value());
  EXPECT_TRUE(checkCoverage(22, {3, 3}, lines).covers());
}

TEST(Wheelgen, DisjointUnionKeepsTheGuaranteeByPigeonhole) {
  // Five drawn out of 7 + 7 put three on one side, whose "3,3" design holds all three.
  const std::vector<WheelLine> side = {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {1, 4, 5, 6, 7},
                                       {2, 3, 4, 5, 6}, {2, 3, 4, 5, 7}};
  ASSERT_TRUE(checkCoverage(7, {3, 3}, side).covers());
  const auto lines = disjointUnion(side, 7, side);
  EXPECT_THAT(lines.back(), ElementsAre(9, 10, 11, 12, 14));
  EXPECT_TRUE(checkEntryShape(5, 14, lines).has_value());
  EXPECT_TRUE(checkCoverage(14, {5, 3}, lines).covers());
  EXPECT_FALSE(checkCoverage(14, {4, 3}, lines).covers());
}

TEST(Wheelgen, PaddingAddsTheFirstMissingLines) {
  const std::vector<WheelLine> design = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 7}};
  EXPECT_THAT(padToCount(design, 5, 7, 4),
              ElementsAre(ElementsAre(1, 2, 3, 4, 5), ElementsAre(1, 2, 3, 4, 7), ElementsAre(1, 2, 3, 4, 6),
                          ElementsAre(1, 2, 3, 5, 6)));
  EXPECT_EQ(padToCount(design, 5, 7, 2), design);
}

TEST(Wheelgen, SearchFindsCoveringDesignsAtTheExactSize) {
  struct Case {
    WheelShape shape;
    std::size_t lines;
  };
  const Case cases[] = {{{6, 8, {3, 3}}, 4}, {{6, 10, {5, 4}}, 7}, {{5, 9, {4, 3}}, 5}, {{6, 12, {4, 4}}, 41}};
  for (const Case& c : cases) {
    const auto found = searchExactSize(c.shape, {}, c.lines, SearchSettings{.steps = 200000, .randomSeed = 7});
    ASSERT_TRUE(found.has_value()) << c.shape.poolSize << " " << c.lines;
    EXPECT_EQ(found->lines.size(), c.lines);
    EXPECT_TRUE(checkEntryShape(c.shape.lineSize, c.shape.poolSize, found->lines).has_value());
    EXPECT_TRUE(checkCoverage(c.shape.poolSize, c.shape.guarantee, found->lines).covers());
  }
}

TEST(Wheelgen, SearchIsReproducibleAndGivesUpOnImpossibleSizes) {
  const WheelShape shape{6, 10, {5, 4}};
  const auto first = searchExactSize(shape, {}, 7, SearchSettings{.steps = 200000, .randomSeed = 3});
  const auto second = searchExactSize(shape, {}, 7, SearchSettings{.steps = 200000, .randomSeed = 3});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->lines, second->lines);
  // Two lines of 6 cannot hold every three of 8 numbers: some triple spans both gaps.
  EXPECT_FALSE(searchExactSize(WheelShape{6, 8, {3, 3}}, {}, 2, SearchSettings{.steps = 20000, .randomSeed = 1}).has_value());
}

}  // namespace
}  // namespace qm73::wheelgen
