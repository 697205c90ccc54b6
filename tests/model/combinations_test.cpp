/*
 * Checks combination counts, k-subset sequences and Cartesian products against worked values, then
 * checks that access by index agrees with iteration. Sequences are flattened into a vector so that
 * one matcher can compare contents and order together. Range errors are turned into text, so a
 * test pins the number named in the message as well as the exception type. The large sequences are
 * either walked in full or read at a few indices only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/cartesian_product.h"
#include "model/combination_count.h"
#include "model/k_combinations.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Works for a sequence with begin(), end() and a nested iterator::value_type. Each element is
// copied into the result.
template <typename Sequence>
auto collect(const Sequence& sequence) {
  std::vector<typename Sequence::iterator::value_type> all;
  for (const auto& element : sequence) all.push_back(element);
  return all;
}

// Only std::out_of_range becomes text; another exception escapes and fails the test. A call that
// throws nothing gives "no error", which no expected message equals.
std::string outOfRangeText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

TEST(CombinationCount, ExactValues) {
  struct Case {
    long long n, k;
    std::uint64_t count;
  };
  // The 67 over 33 count lies above the signed 64-bit maximum but still fits the unsigned one.
  // When k equals n the count is 1 even for -2, and k above n gives 0 even for a negative n.
  const Case cases[] = {{49, 6, 13983816}, {16, 6, 8008},    {5, 0, 1},       {0, 0, 1},
                        {3, 5, 0},         {38, 6, 2760681}, {39, 5, 575757}, {67, 33, 14226520737620288370ULL},
                        {-2, -2, 1},       {-3, 2, 0}};
  for (const auto& c : cases) EXPECT_EQ(combinationCount(c.n, c.k), c.count) << c.n << " " << c.k;
}

TEST(CombinationCount, NegativeSubsetSizesAreErrors) {
  EXPECT_EQ(outOfRangeText([] { combinationCount(5, -1); }), "-1 is out of range");
  EXPECT_EQ(outOfRangeText([] { combinationCount(-1, -3); }), "-1 is out of range");
  // 100 over 50 is about 1e29, so it must throw rather than wrap around in 64 bits.
  EXPECT_THROW(combinationCount(100, 50), std::overflow_error);
}

TEST(KCombinations, IteratesInLexicographicOrderOfPositions) {
  const KCombinations<int> pairs({10, 20, 30, 40}, 2);
  EXPECT_EQ(pairs.length(), 6u);
  using V = std::vector<int>;
  EXPECT_THAT(collect(pairs), ElementsAre(V{10, 20}, V{10, 30}, V{10, 40}, V{20, 30}, V{20, 40}, V{30, 40}));
  EXPECT_THAT(pairs.at(5), ElementsAre(30, 40));
  // Negative indices count back from the end: with six pairs, -1 is index 5 and -6 is index 0, so
  // -7 is the first one outside.
  EXPECT_THAT(pairs.at(-1), ElementsAre(30, 40));
  EXPECT_THAT(pairs.at(-6), ElementsAre(10, 20));
  EXPECT_EQ(outOfRangeText([&] { pairs.at(6); }), "6 is out of range");
  EXPECT_EQ(outOfRangeText([&] { pairs.at(-7); }), "-7 is out of range");
  // The smallest 64-bit integer has no positive counterpart, so a bounds check that negates the
  // index would overflow here.
  EXPECT_EQ(outOfRangeText([&] { pairs.at(std::numeric_limits<std::int64_t>::min()); }),
            "-9223372036854775808 is out of range");
}

TEST(KCombinations, FollowsTheSeedOrderNotTheValues) {
  const KCombinations<int> triples({5, 3, 9, 1, 7}, 3);
  EXPECT_THAT(triples.at(0), ElementsAre(5, 3, 9));
  // Five over three gives ten subsets, so index 9 is the last and takes positions 2, 3 and 4 of
  // the seed.
  EXPECT_THAT(triples.at(9), ElementsAre(9, 1, 7));
}

TEST(KCombinations, EdgeSizes) {
  const KCombinations<int> empty({1, 2, 3, 4}, 0);
  EXPECT_EQ(empty.length(), 1u);
  EXPECT_THAT(collect(empty), ElementsAre(IsEmpty()));
  const KCombinations<int> tooMany({1, 2, 3, 4}, 5);
  EXPECT_EQ(tooMany.length(), 0u);
  EXPECT_THAT(collect(tooMany), IsEmpty());
  EXPECT_EQ(outOfRangeText([] { KCombinations<int>({1, 2}, -1); }), "-1 is out of range");
}

TEST(KCombinations, KeepsItsOwnCopyOfTheSeed) {
  std::vector<int> seed{1, 2, 3};
  const KCombinations<int> pairs(seed, 2);
  seed[0] = 99;
  EXPECT_THAT(pairs.at(0), ElementsAre(1, 2));
}

TEST(KCombinations, AtRoundTripsEveryIndexAgainstIteration) {
  const KCombinations<int> sixes(rangeInclusive(1, 20), 6);
  ASSERT_EQ(sixes.length(), 38760u);
  std::int64_t index = 0;
  std::vector<int> previous;
  for (const auto& subset : sixes) {
    ASSERT_EQ(sixes.at(index), subset) << index;
    ASSERT_EQ(sixes.at(index - static_cast<std::int64_t>(sixes.length())), subset) << index;
    // The seed ascends, so lexicographic order of positions is also order of values. The empty
    // starting vector compares below the first subset.
    ASSERT_LT(previous, subset) << index;
    previous = subset;
    ++index;
  }
  EXPECT_EQ(static_cast<std::uint64_t>(index), sixes.length());
}

TEST(KCombinations, LargestGameEnds) {
  const KCombinations<int> lotto(rangeInclusive(1, 49), 6);
  EXPECT_EQ(lotto.length(), 13983816u);
  EXPECT_THAT(lotto.at(0), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(lotto.at(1), ElementsAre(1, 2, 3, 4, 5, 7));
  EXPECT_THAT(lotto.at(-1), ElementsAre(44, 45, 46, 47, 48, 49));
}

TEST(CartesianProduct, FirstListChangesFastest) {
  const CartesianProduct<char> tuples({{'a', 'b'}, {'x', 'y', 'z'}});
  using V = std::vector<char>;
  EXPECT_THAT(collect(tuples),
              ElementsAre(V{'a', 'x'}, V{'b', 'x'}, V{'a', 'y'}, V{'b', 'y'}, V{'a', 'z'}, V{'b', 'z'}));
  const CartesianProduct<int> numbers({{1, 2}, {7, 8, 9}});
  EXPECT_EQ(numbers.length(), 6u);
  // Index 3 splits as 1 + 1 * 2: position 1 in the first list, of length two, and position 1 in
  // the second.
  EXPECT_THAT(numbers.at(3), ElementsAre(2, 8));
  EXPECT_THAT(numbers.at(-1), ElementsAre(2, 9));
  EXPECT_EQ(outOfRangeText([&] { numbers.at(6); }), "6 is out of range");
}

TEST(CartesianProduct, EmptyListsAndNoLists) {
  // The length is the product of the list lengths, 2 * 0 * 1 here. With no lists the product is 1,
  // which stands for a single empty tuple.
  const CartesianProduct<int> withEmpty({{1, 2}, {}, {3}});
  EXPECT_EQ(withEmpty.length(), 0u);
  EXPECT_THAT(collect(withEmpty), IsEmpty());
  const CartesianProduct<int> none({});
  EXPECT_EQ(none.length(), 1u);
  EXPECT_THAT(collect(none), ElementsAre(IsEmpty()));
}

TEST(CartesianProduct, AtMatchesIterationForThreeLists) {
  const CartesianProduct<int> tuples({{1, 2, 3}, {4}, {5, 6, 7, 8}});
  std::int64_t index = 0;
  // The index advances inside the assertion, so a failure message shows the index after the one
  // compared.
  for (const auto& tuple : tuples) ASSERT_EQ(tuples.at(index++), tuple) << index;
  EXPECT_EQ(index, 12);
}

}  // namespace
}  // namespace qm73
