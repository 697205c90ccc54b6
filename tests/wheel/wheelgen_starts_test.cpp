// Where a search starts besides the best design held, and how it moves from there: a design
// for one number fewer extended (greedy lines through the new number, or a design of one
// number fewer per line through it), the design for one number more restricted, weighted
// annealing, and tries from several seeds spread over threads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "constructions.h"
#include "entry_search.h"
#include "extension.h"
#include "model/k_combinations.h"
#include "model/list_ops.h"
#include "parallel_tries.h"
#include "restriction.h"
#include "set_weights.h"

namespace qm73::wheelgen {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// A failed search comes back as an empty design, so callers compare the size with the count asked
// for before they rely on the lines. The fixed seed and step budget make the outcome repeatable: a
// change to the search itself can turn a find into a miss here.
std::vector<WheelLine> designAt(const WheelShape& shape, std::size_t lines) {
  const auto found = searchExactSize(shape, {}, lines, SearchSettings{.steps = 200000, .randomSeed = 7});
  return found ? found->lines : std::vector<WheelLine>{};
}

std::size_t shared(const WheelLine& line, const WheelLine& set) {
  return static_cast<std::size_t>(std::ranges::count_if(set, [&](int n) { return std::ranges::count(line, n) > 0; }));
}

// Greedy as the plain loop it stands for: every candidate weighed again at every step.
std::vector<WheelLine> plainGreedyExtension(const WheelShape& shape, std::vector<WheelLine> lines) {
  // Every subset of the given size, gathered once up front, because the loop below walks the same
  // lists again at each step.
  const auto all = [](int pool, int take) {
    std::vector<WheelLine> subsets;
    for (const auto& subset : KCombinations<int>(rangeInclusive(1, pool), take)) subsets.push_back(subset);
    return subsets;
  };
  const auto hit2 = static_cast<std::size_t>(shape.guarantee.hit2);
  // Holds lines by reference, so each line pushed below counts at the next check. A set is matched
  // once one line shares at least hit2 numbers with it.
  const auto matched = [&](const WheelLine& set) {
    return std::ranges::any_of(lines, [&](const WheelLine& line) { return shared(line, set) >= hit2; });
  };
  // Candidates are built from the old numbers alone and the new number is appended afterwards. It
  // is the largest, so the lines stay sorted and each of them runs through it. For 6 of 9 that is
  // C(8,5) = 56 candidates.
  std::vector<WheelLine> candidates = all(shape.poolSize - 1, shape.lineSize - 1);
  for (WheelLine& candidate : candidates) candidate.push_back(shape.poolSize);
  const std::vector<WheelLine> sets = all(shape.poolSize, shape.guarantee.hit1);
  while (true) {
    std::vector<WheelLine> open;
    std::ranges::copy_if(sets, std::back_inserter(open), [&](const WheelLine& set) { return !matched(set); });
    if (open.empty()) return lines;
    std::size_t bestGain = 0;
    const WheelLine* best = nullptr;
    for (const WheelLine& candidate : candidates) {
      const auto gain = static_cast<std::size_t>(
          std::ranges::count_if(open, [&](const WheelLine& set) { return shared(candidate, set) >= hit2; }));
      // Strictly greater, so a tie goes to the candidate listed first. The test compares whole
      // designs, so the tie rule is part of what is checked. Going from 8 to 9 numbers at 3,3,
      // each of the 56 candidates gains C(5,2) = 10 sets in the first step, and the order of the
      // list alone decides.
      if (gain > bestGain) bestGain = gain, best = &candidate;
    }
    // No candidate matches an open set, so a further round would find the same and the loop would
    // never end. The lines then go back without covering.
    if (best == nullptr) return lines;
    lines.push_back(*best);
  }
}

// The smaller design already matches the sets made of old numbers, so only sets with the new
// number are open at the start. At 3,3 from 8 to 9 numbers those are C(8,2) = 28 of the 84
// triples. The result is held against the plain loop line by line, order included.
TEST(WheelgenStarts, GreedyExtensionKeepsTheOldLinesAndTakesTheBestLinesThroughTheNewNumber) {
  struct Case {
    WheelShape smaller;
    std::size_t lines;
  };
  const Case cases[] = {{{6, 8, {3, 3}}, 4}, {{5, 9, {4, 3}}, 5}, {{6, 9, {5, 4}}, 3}, {{5, 9, {5, 4}}, 9}};
  for (const Case& c : cases) {
    const auto smaller = designAt(c.smaller, c.lines);
    ASSERT_EQ(smaller.size(), c.lines) << c.smaller.poolSize;
    const WheelShape shape{c.smaller.lineSize, c.smaller.poolSize + 1, c.smaller.guarantee};
    const auto extended = extendWithGreedyLines(shape, smaller);
    EXPECT_TRUE(std::equal(smaller.begin(), smaller.end(), extended.begin())) << shape.poolSize;
    EXPECT_TRUE(checkCoverage(shape.poolSize, shape.guarantee, extended).covers()) << shape.poolSize;
    EXPECT_EQ(extended, plainGreedyExtension(shape, smaller)) << shape.poolSize;
    // Lines are sorted, so the new number, being the largest, can only stand last.
    EXPECT_TRUE(std::all_of(extended.begin() + static_cast<std::ptrdiff_t>(c.lines), extended.end(),
                            [&](const WheelLine& line) { return line.back() == shape.poolSize; }));
  }
}

// A set without the new number is matched by the smaller design. For a set with it, the other hit1
// - 1 numbers share hit2 - 1 with some line of the second design, and the new number added to both
// makes up the guarantee. The counts simply add: 12 + 12 = 24 and 3 + 5 = 8.
TEST(WheelgenStarts, ExtensionThroughTheNewNumberByADesignOfOneNumberLessPerLineCovers) {
  struct Case {
    WheelShape shape;
    std::size_t smallerLines, throughLines;
  };
  // 6,10 / 4,4 from 6,9 / 4,4 and 5,9 / 3,3; 6,10 / 5,4 from 6,9 / 5,4 and 5,9 / 4,3.
  const Case cases[] = {{{6, 10, {4, 4}}, 12, 12}, {{6, 10, {5, 4}}, 3, 5}};
  for (const Case& c : cases) {
    // One off both hits, since the new number stands in the set and in the line alike.
    const Guarantee lower{c.shape.guarantee.hit1 - 1, c.shape.guarantee.hit2 - 1};
    const auto smaller = designAt({c.shape.lineSize, c.shape.poolSize - 1, c.shape.guarantee}, c.smallerLines);
    const auto through = designAt({c.shape.lineSize - 1, c.shape.poolSize - 1, lower}, c.throughLines);
    // A search that found nothing adds zero lines, so the sum falls short if either design is
    // missing.
    ASSERT_EQ(smaller.size() + through.size(), c.smallerLines + c.throughLines);
    const auto lines = extendThrough(smaller, c.shape.poolSize, through);
    EXPECT_EQ(lines.size(), c.smallerLines + c.throughLines);
    EXPECT_TRUE(checkEntryShape(c.shape.lineSize, c.shape.poolSize, lines).has_value());
    EXPECT_TRUE(checkCoverage(c.shape.poolSize, c.shape.guarantee, lines).covers());
    // The smaller design alone must fail on the larger pool; otherwise the check above would pass
    // without the lines through the new number.
    EXPECT_FALSE(checkCoverage(c.shape.poolSize, c.shape.guarantee, smaller).covers());
  }
}

TEST(WheelgenStarts, ExtensionsAreOfferedWhenSmallerThanTheDesignHeldAndCarryBothCredits) {
  DesignPool pool;
  const TargetEntry smaller{6, 9, {4, 4}, 12}, through{5, 9, {3, 3}, 12}, entry{6, 10, {4, 4}, 20};
  ASSERT_TRUE(pool.offer(smaller, {designAt({6, 9, {4, 4}}, 12), "search", "A source, CC BY 4.0"}));
  ASSERT_TRUE(pool.offer(through, {designAt({5, 9, {3, 3}}, 12), "search", ""}));
  // The pointer leads into the vector passed in, so it is good only as long as that vector lives.
  const auto find = [](const std::vector<std::pair<TargetEntry, Design>>& designs) {
    const auto found = std::ranges::find(designs, entryKey({6, 10, {4, 4}, 20}),
                                         [](const auto& built) { return entryKey(built.first); });
    return found == designs.end() ? nullptr : &found->second;
  };
  // Kept in a variable because the design found in it is read, and offered to the pool, further
  // down.
  const auto built = extensionDesigns(pool);
  const Design* extension = find(built);
  ASSERT_NE(extension, nullptr);
  // 12 + 12 lines, above the entry's count of 20. It is offered all the same, because the pool
  // holds nothing for this entry yet.
  EXPECT_EQ(extension->lines.size(), 24u);
  EXPECT_EQ(extension->how, "extension of 6,9/4,4 (12 lines) by 10 with 10 added to every line of 5,9/3,3 (12 lines)");
  EXPECT_EQ(extension->credit, "A source, CC BY 4.0");
  // With the 24 lines now held, building the same extension again brings no improvement, so it
  // must drop out of the list.
  ASSERT_TRUE(pool.offer(entry, *extension));
  EXPECT_EQ(find(extensionDesigns(pool)), nullptr) << "no smaller than the one held";
}

TEST(WheelgenStarts, RestrictionGivesLinesThroughTheDeletedNumberTheLowestNumberKeepingThemDistinct) {
  struct Case {
    std::vector<WheelLine> lines;
    int poolSize, deleted;
    std::vector<WheelLine> restricted;
  };
  const std::vector<WheelLine> fourLines = {
      {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}};
  // The lists are compared in order: lines without the deleted number come first, then the
  // refilled ones. Deleting 8 turns {1,2,3,4,7,8} into {1,2,3,4,7}, and 5 is the lowest number it
  // lacks, giving {1,2,3,4,5,7}. A line with nowhere to go can be dropped without loss, since the
  // line it would repeat already holds all its remaining numbers.
  const Case cases[] = {
      {fourLines, 8, 8, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 5, 6, 7}, {1, 3, 4, 5, 6, 7}}},
      // The numbers above the deleted one move down.
      {fourLines, 8, 1, {{2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6, 7}, {1, 2, 4, 5, 6, 7}}},
      // 6 would repeat a line held, so 7; with no 7 the line has nowhere to go.
      {{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 8}}, 8, 8, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}},
      {{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, 7, 7, {{1, 2, 3, 4, 5, 6}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(restrictDeleting(c.lines, c.poolSize, c.deleted), c.restricted) << c.deleted;
  }
  // Coverage survives the deletion because a set without the deleted number shares only other
  // numbers with its line, and those all stay in it.
  ASSERT_TRUE(checkCoverage(8, {3, 3}, fourLines).covers());
  EXPECT_TRUE(checkCoverage(7, {3, 3}, restrictDeleting(fourLines, 8, 8)).covers());
  const auto larger = designAt({6, 10, {4, 4}}, 20);
  ASSERT_EQ(larger.size(), 20u);
  // The lowest, a middle and the highest number, so that all, some and none of the remaining
  // numbers move down.
  for (const int deleted : {1, 4, 10}) {
    const auto lines = restrictDeleting(larger, 10, deleted);
    EXPECT_TRUE(checkEntryShape(6, 9, lines).has_value()) << deleted;
    EXPECT_TRUE(checkCoverage(9, {4, 4}, lines).covers()) << deleted;
  }
}

// Each pool holds only the neighbour, so the start has to be built from it. The search must then
// bring that start down to the entry's own count, and the text in how must name both the start and
// the annealing that followed.
TEST(WheelgenStarts, ExtendedAndRestrictedStartsAreWalkedDownToTheCount) {
  struct Case {
    TargetEntry neighbour;
    std::size_t neighbourLines;
    EntrySearch search;
    TargetEntry entry;
    std::string how;
  };
  const SearchSettings weighted{.method = LineSearch::weighted, .steps = 200000, .weightEvery = 200};
  const Case cases[] = {
      {{5, 9, {4, 3}, 5},
       5,
       {.settings = weighted, .extend = true},
       {5, 10, {4, 3}, 7},
       "extension of 5,9/4,3 (5 lines) by 10 with "},
      {{6, 10, {4, 4}, 20},
       20,
       {.settings = weighted, .restrictDeleting = 10},
       {6, 9, {4, 4}, 12},
       "restriction of 6,10/4,4 (20 lines) deleting 10"},
  };
  for (const Case& c : cases) {
    DesignPool pool;
    const WheelShape neighbourShape{c.neighbour.lineSize, c.neighbour.poolSize, c.neighbour.guarantee};
    ASSERT_TRUE(pool.offer(c.neighbour, {designAt(neighbourShape, c.neighbourLines), "search", "A source"}));
    int kept = 0;
    searchEntry(c.entry, pool, c.search, [&] { ++kept; });
    const Design* best = pool.best(c.entry);
    ASSERT_NE(best, nullptr) << c.how;
    EXPECT_EQ(best->lines.size(), static_cast<std::size_t>(c.entry.lineCount)) << c.how;
    EXPECT_THAT(best->how, StartsWith(c.how));
    EXPECT_THAT(best->how, ::testing::HasSubstr("; weighted annealing "));
    EXPECT_EQ(best->credit, "A source") << "its lines are the neighbour's, rearranged";
    // More than one call of the callback, so the entry was not settled in a single step.
    EXPECT_GT(kept, 1) << c.how;
  }
  // Without a neighbour in the pool there is nothing to extend, and the search must leave the
  // entry empty.
  DesignPool empty;
  searchEntry({5, 10, {4, 3}, 7}, empty, {.settings = weighted, .extend = true}, [] {});
  EXPECT_EQ(empty.best({5, 10, {4, 3}, 7}), nullptr);
}

TEST(WheelgenStarts, WeightsRiseOnTheUnmatchedSetsOnlyWhileFewAreLeft) {
  const WheelShape shape{6, 8, {3, 3}};
  MatchCounts counts(shape);
  // Three lines of a four-line cover; the one left out, {3,4,5,6,7,8}, holds all the triples that
  // stay unmatched.
  for (const WheelLine& line : std::vector<WheelLine>{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}}) {
    counts.add(maskOf(line));
  }
  // Unmatched: the eight triples of one of 3, 4, one of 5, 6 and one of 7, 8.
  ASSERT_EQ(counts.uncoveredCount(), 8u);
  const auto weighing = [](const SetWeights& weights, std::uint32_t weight) {
    return static_cast<std::size_t>(std::ranges::count(weights.byRank(), weight));
  };
  SetWeights weights(counts.setCount());
  // The limit is inclusive: 8 unmatched sets are too many for 7 but allowed for 8. Each permitted
  // call adds one, so the two calls below take the weight from 1 to 3.
  weights.raiseUnmatched(counts, 7);
  EXPECT_EQ(weighing(weights, 1), counts.setCount()) << "more unmatched than allowed: no rise";
  weights.raiseUnmatched(counts, 8);
  weights.raiseUnmatched(counts, 8);
  EXPECT_EQ(weighing(weights, 3), 8u);
  EXPECT_EQ(weighing(weights, 1), counts.setCount() - 8);
  // 1 -> 7 in the first line gives up {1,3,5}, {1,3,6}, {1,4,5}, {1,4,6}, which no other
  // line holds, for the unmatched {3,5,7}, {3,6,7}, {4,5,7}, {4,6,7}: no gain in sets, but
  // four sets of weight one for four of weight three.
  const Mask line = maskOf({1, 2, 3, 4, 5, 6});
  // Positions count from zero, so 0 and 6 are the numbers 1 and 7. A negative delta means less
  // left unmatched.
  EXPECT_EQ(counts.swapDelta(line, 0, 6), 0);
  // Giving up four sets costs 4, winning four brings 12, so the delta is -8: a swap that is level
  // by count becomes an improvement by weight.
  EXPECT_EQ(counts.swapDelta(line, 0, 6, weights.byRank()), 4 - 4 * 3);
  weights.reset();
  EXPECT_EQ(weighing(weights, 1), counts.setCount());
  EXPECT_EQ(counts.swapDelta(line, 0, 6, weights.byRank()), 0);
}

TEST(WheelgenStarts, TriesGiveTheSameDesignOnOneThreadOrMany) {
  // A budget in which the first seed fails and most others succeed, so that the design
  // kept is a later try's and tries above it finish first on other threads.
  const WheelShape shape{6, 12, {4, 4}};
  const SearchSettings settings{.method = LineSearch::tabu, .steps = 5000, .randomSeed = 5};
  const auto alone = searchWithTries(shape, {}, 41, settings, {.count = 12, .threads = 1});
  ASSERT_TRUE(alone.has_value());
  // Guards the setup: if the first try succeeded, the comparisons below would no longer show that
  // a later try is chosen alike on any number of threads.
  EXPECT_GT(alone->tryIndex, 0u);
  EXPECT_TRUE(checkCoverage(12, {4, 4}, alone->outcome.lines).covers());
  // Twelve tries split evenly over two threads but not over five.
  for (const std::uint64_t threads : {2u, 5u}) {
    const auto spread = searchWithTries(shape, {}, 41, settings, {.count = 12, .threads = threads});
    ASSERT_TRUE(spread.has_value()) << threads;
    EXPECT_EQ(spread->tryIndex, alone->tryIndex) << threads;
    EXPECT_THAT(spread->outcome.lines, ElementsAreArray(alone->outcome.lines)) << threads;
  }
  // A try must be repeatable on its own, from nothing but the base seed and its index.
  SearchSettings first = settings;
  first.randomSeed = trySeed(settings.randomSeed, alone->tryIndex);
  EXPECT_EQ(searchExactSize(shape, {}, 41, first)->lines, alone->outcome.lines) << "try n is its seed's search";
  // Only the first try is allowed, and it is known to fail from the index above zero; extra
  // threads must not add tries.
  EXPECT_FALSE(searchWithTries(shape, {}, 41, settings, {.count = 1, .threads = 4}).has_value());
}

}  // namespace
}  // namespace qm73::wheelgen
