/*
 * Checks the list operations against hand-worked results. A ScriptedSource hands out the listed
 * unit draws in turn and throws when they run out, so a test can fix both the values drawn and how
 * many an operation takes. Where only bounds or membership matter, a seeded MersenneSource
 * supplies the draws and the results are compared as sets or in any order.
 */
#include "model/list_ops.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "scripted_source.h"

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ScriptedSource;
using ::testing::UnorderedElementsAreArray;

TEST(ListOps, RangeInclusive) {
  EXPECT_THAT(rangeInclusive(1, 8), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(rangeInclusive(5, 5), ElementsAre(5));
}

TEST(ListOps, RandomMapsTheUnitIntervalOntoTheBounds) {
  struct Case {
    std::int64_t lower, upper;
    double u;
    std::int64_t expected;
  };
  // The largest double below 1, where rounding is most likely to leave the bounds. For 1..8, 8u is
  // just under 8 and floors to 7, giving 8; adding the lower bound before flooring would round to
  // 9.0.
  const double justBelowOne = 1.0 - 0x1.0p-53;
  const Case cases[] = {
      {3, 3, 0.99, 3}, {1, 8, 0.0, 1},          {1, 8, justBelowOne, 8},
      {8, 1, 0.0, 1},  {8, 1, justBelowOne, 8}, {0, 13983815, justBelowOne, 13983815},
      {0, 9, 0.5, 5},
  };
  for (const auto& c : cases) {
    ScriptedSource source({c.u});
    EXPECT_EQ(random(c.lower, c.upper, source), c.expected) << c.lower << ".." << c.upper << " u=" << c.u;
  }
}

TEST(ListOps, RandomStaysWithinSwappedBounds) {
  MersenneSource source(7);
  std::set<std::int64_t> seen;
  // Bounds given high to low must still yield 1 to 8; the set shows both that nothing falls
  // outside and that no value is left out.
  for (int i = 0; i < 2000; ++i) seen.insert(random(8, 1, source));
  EXPECT_EQ(seen, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListOps, RandomIndicesKeepsTheOrderOfFirstDrawing) {
  // Draws 3, 1, 3 (discarded), 0 from n = 5.
  ScriptedSource source({0.6, 0.2, 0.7, 0.0});
  EXPECT_THAT(randomIndices(5, 3, source).value(), ElementsAre(3, 1, 0));
  // The repeated 3 costs a draw of its own, hence four draws for three indices.
  EXPECT_EQ(source.drawn(), 4u);
}

TEST(ListOps, RandomIndicesEdges) {
  MersenneSource source(11);
  EXPECT_THAT(randomIndices(5, 5, source).value(), UnorderedElementsAreArray({0u, 1u, 2u, 3u, 4u}));
  // An empty script throws on the first draw, so asking for no indices must return without
  // touching the source.
  ScriptedSource none({});
  EXPECT_THAT(randomIndices(0, 0, none).value(), IsEmpty());
  EXPECT_THAT(randomIndices(9, 0, none).value(), IsEmpty());
}

TEST(ListOps, RandomIndicesRefusesMoreIndicesThanExistWithoutDrawing) {
  // Drawing could never finish for the first, and would return index -1 for the second.
  const std::pair<std::uint64_t, std::size_t> impossible[] = {{5, 6}, {0, 1}, {44, 4000}};
  for (const auto& [n, count] : impossible) {
    ScriptedSource none({});
    const auto drawn = randomIndices(n, count, none);
    ASSERT_FALSE(drawn.has_value()) << count << " of " << n;
    EXPECT_EQ(drawn.error(), "cannot draw " + std::to_string(count) + " distinct indices out of " + std::to_string(n));
  }
}

TEST(ListOps, ShuffleIsForwardFisherYatesOnACopy) {
  const std::vector<int> original{10, 20, 30, 40};
  // i=0: j=random(0,3) with u=0.5 -> 2; i=1: j=random(1,3) with u=0 -> 1;
  // i=2: j=random(2,3) with u=0.9 -> 3; i=3: j=3.
  ScriptedSource source({0.5, 0.0, 0.9, 0.0});
  // The list goes from 30 20 10 40 after the first swap, through an unchanged second step, to 30
  // 20 40 10 after the third.
  EXPECT_THAT(shuffle(original, source), ElementsAre(30, 20, 40, 10));
  EXPECT_THAT(original, ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(shuffle(std::vector<int>{}), IsEmpty());
}

TEST(ListOps, ShuffleKeepsEveryElement) {
  MersenneSource source(3);
  const auto values = rangeInclusive(1, 49);
  EXPECT_THAT(shuffle(values, source), UnorderedElementsAreArray(values));
}

TEST(ListOps, SampleAndSampleSize) {
  // 0.75 of four elements is index 3, the value 4.
  ScriptedSource source({0.75});
  EXPECT_EQ(sample(std::vector<int>{1, 2, 3, 4}, source), 4);
  EXPECT_EQ(sample(std::vector<int>{}), std::nullopt);

  const auto ten = rangeInclusive(1, 10);
  EXPECT_THAT(sampleSize(ten, 0), IsEmpty());
  EXPECT_THAT(sampleSize(ten, -3), IsEmpty());
  EXPECT_THAT(sampleSize(ten, 15), UnorderedElementsAreArray(ten));
  // Only the first two Fisher-Yates steps run: j = 9, then j = 1.
  ScriptedSource two({0.95, 0.0});
  // The first swap brings 10 to the front and sends 1 to the back; the second leaves 2 in place.
  EXPECT_THAT(sampleSize(ten, 2, two), ElementsAre(10, 2));
  EXPECT_EQ(two.drawn(), 2u);
}

TEST(ListOps, Chunk) {
  const auto balls = rangeInclusive(1, 49);
  const auto bySix = chunk(balls, 6);
  ASSERT_EQ(bySix.size(), 9u);
  // 49 is 8 x 6 + 1, so the last slice is left out here and checked alone below.
  EXPECT_TRUE(std::all_of(bySix.begin(), bySix.end() - 1, [](const auto& slice) { return slice.size() == 6; }));
  EXPECT_THAT(bySix.back(), ElementsAre(49));
  const auto bySeven = chunk(balls, 7);
  ASSERT_EQ(bySeven.size(), 7u);
  EXPECT_THAT(bySeven[6], ElementsAre(43, 44, 45, 46, 47, 48, 49));
  EXPECT_THAT(chunk(balls, 0), IsEmpty());
  EXPECT_THAT(chunk(std::vector<int>{}, 10), IsEmpty());
}

TEST(ListOps, Difference) {
  EXPECT_THAT(difference(rangeInclusive(1, 10), std::vector<int>{3, 4, 11}), ElementsAre(1, 2, 5, 6, 7, 8, 9, 10));
  const std::vector<int> a{5, 1, 5, 2}, b{2}, c{9};
  // Repeated 5s survive in their places, and the 9 that a lacks changes nothing.
  EXPECT_THAT(difference(a, {std::cref(b), std::cref(c)}), ElementsAre(5, 1, 5));
}

}  // namespace
}  // namespace qm73
