/*
 * Builds designs by fixed constructions, by line searches at an exact count and from orbits of
 * permutation groups, and judges the results by their shape and coverage rather than by how they
 * were made. Numbers in lines run from 1 while permutations map positions from 0, so code that
 * applies one to the other shifts by one each way. The searches run on fixed seeds and budgets,
 * which makes their results repeatable but ties the expected finds to the present search steps.
 * The group tests pick groups by their exact name, so a changed name fails there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "constructions.h"
#include "exact_size_search.h"
#include "model/wheel_table.h"
#include "orbit_incidence.h"
#include "orbit_integer_cover.h"
#include "orbit_search.h"
#include "padding.h"
#include "permutation_groups.h"

namespace qm73::wheelgen {
namespace {

using ::testing::ElementsAre;

// 77 lines hold 20 triples each, 1540 in all, which is exactly C(22,3). Covering every triple at
// this count therefore leaves no room for one held twice.
TEST(Wheelgen, SteinerSystemHoldsEveryThreeNumbersOnce) {
  const auto lines = steinerSystem3622();
  ASSERT_EQ(lines.size(), 77u);  // C(22,3) / C(6,3): each triple on exactly one line
  EXPECT_TRUE(checkEntryShape(6, 22, lines).has_value());
  EXPECT_TRUE(checkCoverage(22, {3, 3}, lines).covers());
}

TEST(Wheelgen, DisjointUnionKeepsTheGuaranteeByPigeonhole) {
  // Five drawn out of 7 + 7 put three on one side, whose "3,3" design holds all three.
  const std::vector<WheelLine> side = {
      {1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {1, 4, 5, 6, 7}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 7}};
  ASSERT_TRUE(checkCoverage(7, {3, 3}, side).covers());
  // The second side's numbers move up by 7, the size of the first pool, so its last line
  // {2,3,4,5,7} becomes {9,10,11,12,14}.
  const auto lines = disjointUnion(side, 7, side);
  EXPECT_THAT(lines.back(), ElementsAre(9, 10, 11, 12, 14));
  EXPECT_TRUE(checkEntryShape(5, 14, lines).has_value());
  EXPECT_TRUE(checkCoverage(14, {5, 3}, lines).covers());
  // Four drawn can split two and two, and then neither side has the three its design needs.
  EXPECT_FALSE(checkCoverage(14, {4, 3}, lines).covers());
}

TEST(Wheelgen, PaddingAddsTheFirstMissingLines) {
  const std::vector<WheelLine> design = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 7}};
  // Missing lines are taken in lexical order and appended behind the design: 1 2 3 4 6 comes
  // first, 1 2 3 4 7 is passed over as already held, and 1 2 3 5 6 follows.
  EXPECT_THAT(padToCount(design, 5, 7, 4), ElementsAre(ElementsAre(1, 2, 3, 4, 5), ElementsAre(1, 2, 3, 4, 7),
                                                       ElementsAre(1, 2, 3, 4, 6), ElementsAre(1, 2, 3, 5, 6)));
  // With the count already reached, the design comes back unchanged, order included.
  EXPECT_EQ(padToCount(design, 5, 7, 2), design);
}

TEST(Wheelgen, EveryLineSearchFindsCoveringDesignsAtTheExactSize) {
  struct Case {
    WheelShape shape;
    std::size_t lines;
  };
  // From the first lines, annealing at its default temperature does not reach 6,12 / 4,4 at
  // 41 or 42 lines in this budget; tabu search does (below).
  const Case cases[] = {{{6, 8, {3, 3}}, 4}, {{6, 10, {5, 4}}, 7}, {{5, 9, {4, 3}}, 5}};
  // All the methods get the same seed and step budget, so a failure points at the method printed
  // in front of the shape.
  for (const LineSearch method : {LineSearch::tabu, LineSearch::annealing, LineSearch::weighted}) {
    for (const Case& c : cases) {
      SearchSettings settings{.method = method, .steps = 200000, .randomSeed = 7};
      const auto found = searchExactSize(c.shape, {}, c.lines, settings);
      ASSERT_TRUE(found.has_value()) << static_cast<int>(method) << ": " << c.shape.poolSize << " " << c.lines;
      EXPECT_EQ(found->lines.size(), c.lines);
      EXPECT_TRUE(checkEntryShape(c.shape.lineSize, c.shape.poolSize, found->lines).has_value());
      EXPECT_TRUE(checkCoverage(c.shape.poolSize, c.shape.guarantee, found->lines).covers());
    }
  }
}

TEST(Wheelgen, SearchIsReproducibleAndGivesUpOnImpossibleSizes) {
  const WheelShape shape{6, 10, {5, 4}};
  const auto first = searchExactSize(shape, {}, 7, SearchSettings{.steps = 200000, .randomSeed = 3});
  const auto second = searchExactSize(shape, {}, 7, SearchSettings{.steps = 200000, .randomSeed = 3});
  // Both must hold a design before their lines are read below.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->lines, second->lines);
  const auto tight =
      searchExactSize(WheelShape{6, 12, {4, 4}}, {}, 41, SearchSettings{.steps = 200000, .randomSeed = 7});
  ASSERT_TRUE(tight.has_value());
  EXPECT_TRUE(checkCoverage(12, {4, 4}, tight->lines).covers());
  // The annealing methods are run twice as well, since the two searches above leave the method at
  // its default.
  for (const LineSearch method : {LineSearch::annealing, LineSearch::weighted}) {
    const SearchSettings annealing{.method = method, .steps = 200000, .randomSeed = 3, .weightEvery = 100};
    EXPECT_EQ(searchExactSize(shape, {}, 7, annealing)->lines, searchExactSize(shape, {}, 7, annealing)->lines);
  }
  // Two lines of 6 cannot hold every three of 8 numbers: some triple spans both gaps.
  for (const LineSearch method : {LineSearch::tabu, LineSearch::annealing, LineSearch::weighted}) {
    // Two lines hold at most 2 x 20 = 40 of the C(8,3) = 56 triples, so the search can only run
    // out its steps and return nothing.
    const SearchSettings settings{.method = method, .steps = 20000, .randomSeed = 1};
    EXPECT_FALSE(searchExactSize(WheelShape{6, 8, {3, 3}}, {}, 2, settings).has_value());
  }
}

// The group the generators close under, as permutations of the pool.
std::set<Permutation> closure(const PermutationGroup& group) {
  // The pool size is read from the first generator, so a group needs at least one.
  Permutation identity(group.generators.front().size());
  for (std::size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<int>(i);
  std::set<Permutation> elements{identity};
  // Elements whose products with the generators are still to be formed. Inverses need no step of
  // their own: in a finite group they turn up as powers.
  std::vector<Permutation> pending{identity};
  while (!pending.empty()) {
    const Permutation element = pending.back();
    pending.pop_back();
    for (const Permutation& generator : group.generators) {
      Permutation product(element.size());
      // The element acts first and the generator second.
      for (std::size_t i = 0; i < element.size(); ++i) product[i] = generator[static_cast<std::size_t>(element[i])];
      // Only a product not seen before is queued, so each element is expanded once and the loop
      // ends when the group is closed. The shift x -> x + 1 mod 7 gives seven elements this way.
      if (elements.insert(product).second) pending.push_back(product);
    }
  }
  return elements;
}

// Points into the vector given, which the caller must keep alive; null when no group has that
// name.
const PermutationGroup* groupNamed(const std::vector<PermutationGroup>& groups, const std::string& name) {
  const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.name == name; });
  return found == groups.end() ? nullptr : &*found;
}

TEST(Wheelgen, GroupGeneratorsGenerateGroupsOfTheirOrder) {
  struct Case {
    int poolSize;
    std::string name;
    std::size_t order;
  };
  // The orders follow from the usual formulas: PSL(2,7) has 7 x 48 / 2 = 168 elements, PSL(2,16)
  // has 16 x 255 = 4080 with no halving as 16 is even, and AGL(1,13) has 13 x 12 = 156. Copies
  // move together, so AGL(1,7) on two copies keeps order 42 while its pool is 2 x 7 + 2 = 16.
  // Fixed points add to the pool, not to the order.
  const Case cases[] = {
      {8, "PSL(2,7), 0 fixed", 168},
      {8, "PGL(2,7), 0 fixed", 336},
      {13, "PSL(2,11), 1 fixed", 660},
      {12, "PGL(2,11), 0 fixed", 1320},
      {13, "AGL(1,13), 0 fixed", 156},
      {14, "x -> ax+b over GF(13), a of order dividing 3, 1 fixed", 39},
      {17, "cyclic group of order 5 on 3 copies, 2 fixed", 5},
      {16, "AGL(1,7) on 2 copies, 2 fixed", 42},
      {10, "AGL(1,8), 2 fixed", 56},
      {9, "AGL(1,9), 0 fixed", 72},
      {25, "x -> ax+b over GF(25), a of order dividing 2, 0 fixed", 50},
      {18, "AGL(1,16), 2 fixed", 240},
      {16, "x -> x+b over GF(16), 0 fixed", 16},
      {9, "PSL(2,8), 0 fixed", 504},
      {10, "PSL(2,9), 0 fixed", 360},
      {10, "PGL(2,9), 0 fixed", 720},
      {17, "PSL(2,16), 0 fixed", 4080},
      {19, "dihedral group of order 30 in PSL(2,16), orbits 2+15, 2 fixed", 30},
      {17, "dihedral group of order 10 in PSL(2,16), orbits 2+5+10, 0 fixed", 10},
      {20, "dihedral group of order 40 in PGL(2,19), orbits 20, 0 fixed", 40},
      {20, "A4 in PSL(2,19), orbits 4+4+12, 0 fixed", 12},
      {20, "S4 in PGL(2,19), orbits 8+12, 0 fixed", 24},
      {20, "A5 in PSL(2,19), orbits 20, 0 fixed", 60},
      {17, "S4 in PSL(2,7), orbits 8 on 2 copies, 1 fixed", 24},
  };
  for (const Case& c : cases) {
    // Groups with 0, 1 and 2 fixed points are all looked up in lists made with 2, so the argument
    // is not an exact number of fixed points.
    const auto groups = groupsForPool(c.poolSize, 2);
    const PermutationGroup* group = groupNamed(groups, c.name);
    ASSERT_NE(group, nullptr) << c.name;
    for (const Permutation& generator : group->generators) {
      // Sorted, a permutation reads 0, 1, 2 and so on. This is settled before closure runs,
      // because closure uses the entries as indices.
      std::vector<int> sorted = generator;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < c.poolSize; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i) << c.name;
    }
    EXPECT_EQ(closure(*group).size(), c.order) << c.name;
  }
}

TEST(Wheelgen, OrbitCoversCoverAndAreUnionsOfWholeOrbits) {
  const WheelShape shape{6, 14, {4, 4}};
  for (const PermutationGroup& group : groupsForPool(shape.poolSize, 2)) {
    const auto lines = orbitCover(shape, group, OrbitSearchSettings{.restarts = 3, .steps = 2000, .randomSeed = 5});
    ASSERT_TRUE(checkEntryShape(shape.lineSize, shape.poolSize, lines).has_value()) << group.name;
    EXPECT_TRUE(checkCoverage(shape.poolSize, shape.guarantee, lines).covers()) << group.name;
    const std::set<WheelLine> held(lines.begin(), lines.end());
    // Checking the generators is enough: if each maps the design into itself, so does every
    // product of them, and the design is a union of whole orbits.
    for (const Permutation& generator : group.generators) {
      for (const WheelLine& line : lines) {
        WheelLine image;
        // Down by one to index the generator, up by one to return to line numbers.
        for (int position : line) image.push_back(generator[static_cast<std::size_t>(position - 1)] + 1);
        // The image comes out in any order, while the lines in the set are sorted.
        std::sort(image.begin(), image.end());
        ASSERT_TRUE(held.contains(image)) << group.name;
      }
    }
  }
}

TEST(Wheelgen, IntegerProgrammingOverOrbitsFindsTheSmallestCoverUnderTheGroup) {
  struct Case {
    WheelShape shape;
    int fixed;
    std::string group;
    std::size_t lines;
  };
  // Fourteen is the counting bound: 56 triples at 4 to a line. For 6,20 the same division, 1140 /
  // 20 = 57, stays below 70, so that count rests on the search over the group's orbits.
  const Case cases[] = {
      // Every three of eight numbers in fourteen lines of four, the fewest possible: the
      // Fano plane's seven lines (one orbit under x -> x + 1 mod 7) each with the fixed
      // point, and their seven complements.
      {{4, 8, {3, 3}}, 1, "cyclic group of order 7, 1 fixed", 14},
      // Every three of twenty numbers in three orbits of lines of six under an A5 in
      // PSL(2,19) (20, 20 and 30 lines), one line below the count of "6,20" / "3,3".
      {{6, 20, {3, 3}}, 0, "A5 in PSL(2,19), orbits 20, 0 fixed", 70},
  };
  for (const Case& c : cases) {
    const auto groups = groupsForPool(c.shape.poolSize, c.fixed);
    const PermutationGroup* group = groupNamed(groups, c.group);
    ASSERT_NE(group, nullptr) << c.group;
    const OrbitIncidence incidence(c.shape, *group);
    const auto orbits = integerOrbitCover(incidence, 30);
    ASSERT_TRUE(orbits.has_value()) << c.group;
    // The cover is a choice of orbits; the incidence that numbered them turns it back into lines,
    // so both must belong to the same group.
    const auto lines = incidence.lines(*orbits);
    EXPECT_EQ(lines.size(), c.lines) << c.group;
    EXPECT_TRUE(checkCoverage(c.shape.poolSize, c.shape.guarantee, lines).covers()) << c.group;
  }
}

}  // namespace
}  // namespace qm73::wheelgen
