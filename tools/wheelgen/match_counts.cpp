/*
 * Keeps the number of lines matching each set of hit1 positions, so that a search can price a
 * change to one line without recounting the design. A set's colex rank is its index in the counts,
 * the slots and the table of subsets. Adding or removing a line updates the counts and, when one
 * passes between 0 and 1, the list of unmatched sets. The swap costs change nothing and are right
 * only for a line that is counted at that moment.
 */
#include "match_counts.h"

#include "model/combination_count.h"

namespace qm73::wheelgen {

Points pointsOf(Mask mask) {
  Points points;
  for (; mask != 0; mask &= mask - 1) points.at[points.size++] = std::countr_zero(mask);
  return points;
}

Mask maskOf(const WheelLine& line) {
  Mask mask = 0;
  for (int position : line) mask |= bitOf(position - 1);
  return mask;
}

WheelLine lineOf(Mask mask) {
  WheelLine line;
  const Points points = pointsOf(mask);
  for (std::size_t i = 0; i < points.size; ++i) line.push_back(points.at[i] + 1);
  return line;
}

SubsetRanks::SubsetRanks(int poolSize) : poolSize_(poolSize) {
  for (int n = 0; n <= kMaxWheelPool; ++n) {
    for (int r = 0; r < kMaxTake; ++r) binomial_[index(n, r)] = binomial(n, r);
  }
}

// `point` in rank() must not be in `base`. For base {1, 4} and point 2, one point lies below:
// low_[1] = C(1,1) = 1, the point itself gives C(2,2) = 1, and 4 moves up to third place, high_[1]
// = C(4,3) = 4. The sum 6 is the rank of {1, 2, 4}.
RanksWithOneMore::RanksWithOneMore(const SubsetRanks& ranks, Mask base) : ranks_(&ranks), base_(base) {
  const Points points = pointsOf(base);
  for (std::size_t j = 0; j < points.size; ++j) {
    low_[j + 1] = low_[j] + ranks.choose(points.at[j], static_cast<int>(j) + 1);
  }
  for (std::size_t j = points.size; j-- > 0;) {
    high_[j] = high_[j + 1] + ranks.choose(points.at[j], static_cast<int>(j) + 2);
  }
}

std::vector<Mask> subsetsByRank(const SubsetRanks& ranks, int poolSize, int take) {
  std::vector<Mask> subsets(ranks.count(take));
  forEachChoice(pointsOf(poolMask(poolSize)), take, 0, [&](Mask subset) { subsets[ranks.rank(subset)] = subset; });
  return subsets;
}

MatchCounts::MatchCounts(const WheelShape& shape)
    : shape_(shape),
      ranks_(shape.poolSize),
      count_(ranks_.count(shape.guarantee.hit1), 0),
      slot_(count_.size(), 0),
      subsets_(subsetsByRank(ranks_, shape.poolSize, shape.guarantee.hit1)),
      pool_(poolMask(shape.poolSize)) {
  // With no line added yet every set is unmatched, so the list starts at its greatest length and
  // never has to reallocate later.
  uncovered_.reserve(count_.size());
  for (std::size_t rank = 0; rank < count_.size(); ++rank) markUncovered(rank);
}

void MatchCounts::add(Mask line) {
  forEachMatchedSet(shape_, line, [&](Mask set) {
    const auto rank = ranks_.rank(set);
    if (count_[rank]++ == 0) markCovered(rank);
  });
}

void MatchCounts::remove(Mask line) {
  forEachMatchedSet(shape_, line, [&](Mask set) {
    const auto rank = ranks_.rank(set);
    if (--count_[rank] == 0) markUncovered(rank);
  });
}

std::size_t MatchCounts::soleMatches(Mask line) const { return setsMatchedTimes(line, 1); }
std::size_t MatchCounts::newMatches(Mask line) const { return setsMatchedTimes(line, 0); }

// Sets `line` matches that `times` lines match now.
std::size_t MatchCounts::setsMatchedTimes(Mask line, std::uint32_t times) const {
  std::size_t sets = 0;
  forEachMatchedSet(shape_, line, [&](Mask set) {
    if (count_[ranks_.rank(set)] == times) ++sets;
  });
  return sets;
}

// Only sets holding exactly hit2 of the line's positions, `out` among them, lose this line,
// and only sets holding exactly hit2 of the new line's, `in` among them, gain it: hit2 - 1
// kept positions and hit1 - hit2 others. The last of the others is added by
// RanksWithOneMore, since ranking is most of a step's time.
template <typename Weight>
long MatchCounts::weighedSwapDelta(Mask line, int out, int in, Weight&& weight) const {
  const int hit1 = shape_.guarantee.hit1;
  const int hit2 = shape_.guarantee.hit2;
  const Points restPoints = pointsOf(line & ~bitOf(out));
  const Points outside = pointsOf(pool_ & ~line & ~bitOf(in));
  long delta = 0;
  const auto weigh = [&](std::uint64_t lost, std::uint64_t gained) {
    // `line` is itself still counted, so a count of 1 means that no other line matches the set and
    // it would become unmatched. A gained set matters only at 0, where the new line would be its
    // first.
    if (count_[lost] == 1) delta += weight(lost);
    if (count_[gained] == 0) delta -= weight(gained);
  };
  forEachChoice(restPoints, hit2 - 1, 0, [&](Mask kept) {
    if (hit1 == hit2) return weigh(ranks_.rank(kept | bitOf(out)), ranks_.rank(kept | bitOf(in)));
    forEachChoice(outside, hit1 - hit2 - 1, kept, [&](Mask others) {
      const RanksWithOneMore lost(ranks_, others | bitOf(out));
      const RanksWithOneMore gained(ranks_, others | bitOf(in));
      const Mask chosen = others & ~kept;
      // The last outside point has to lie above those already chosen, so that each set is weighed
      // once: {3, 7} comes up from 3 and not again from 7. With none chosen, -1 admits every
      // outside point.
      const int above = chosen == 0 ? -1 : static_cast<int>(std::bit_width(chosen)) - 1;
      for (std::size_t i = 0; i < outside.size; ++i) {
        if (outside.at[i] > above) weigh(lost.rank(outside.at[i]), gained.rank(outside.at[i]));
      }
    });
  });
  return delta;
}

long MatchCounts::swapDelta(Mask line, int out, int in) const {
  return weighedSwapDelta(line, out, in, [](std::uint64_t) { return 1L; });
}

long MatchCounts::swapDelta(Mask line, int out, int in, std::span<const std::uint32_t> weights) const {
  return weighedSwapDelta(line, out, in, [&](std::uint64_t rank) { return static_cast<long>(weights[rank]); });
}

void MatchCounts::markUncovered(std::size_t rank) {
  slot_[rank] = static_cast<std::uint32_t>(uncovered_.size());
  uncovered_.push_back(static_cast<std::uint32_t>(rank));
}

// Removes in constant time by moving the last entry into the gap, which keeps slot_[uncovered_[i]]
// == i but not the order of the list. `rank` must be in the list; if it is the last entry itself,
// the two assignments change nothing.
void MatchCounts::markCovered(std::size_t rank) {
  const std::uint32_t last = uncovered_.back();
  uncovered_[slot_[rank]] = last;
  slot_[last] = slot_[rank];
  uncovered_.pop_back();
}

}  // namespace qm73::wheelgen
