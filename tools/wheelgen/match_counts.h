#pragma once
// Lines and sets of drawn numbers as bitmasks of pool positions (bit 0 = position 1), and
// the count of lines that match each set of hit1 positions: the state every line-level
// search works on.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/wheel_cover.h"

namespace qm73::wheelgen {

struct WheelShape {
  int lineSize = 0;
  int poolSize = 0;
  Guarantee guarantee;
};

using Mask = std::uint64_t;

inline Mask bitOf(int point) { return Mask{1} << point; }
inline Mask poolMask(int poolSize) { return poolSize == 64 ? ~Mask{0} : bitOf(poolSize) - 1; }

struct Points {
  std::array<int, kMaxWheelPool> at{};
  std::size_t size = 0;
};

Points pointsOf(Mask mask);

// A line as a mask of its pool positions, and back as ascending positions.
Mask maskOf(const WheelLine& line);
WheelLine lineOf(Mask mask);

// Calls visit(base | chosen) for every choice of `take` points out of `points`.
template <typename Visit>
void forEachChoice(const Points& points, int take, Mask base, Visit&& visit) {
  const auto count = static_cast<std::size_t>(take);
  if (take < 0 || count > points.size) return;
  std::array<std::size_t, kMaxWheelPool> index{};
  for (std::size_t i = 0; i < count; ++i) index[i] = i;
  while (true) {
    Mask chosen = base;
    for (std::size_t i = 0; i < count; ++i) chosen |= bitOf(points.at[index[i]]);
    visit(chosen);
    std::size_t i = count;
    while (i > 0 && index[i - 1] == points.size - count + i - 1) --i;
    if (i == 0) return;
    ++index[i - 1];
    for (std::size_t j = i; j < count; ++j) index[j] = index[j - 1] + 1;
  }
}

// Calls visit(set) for every set of hit1 positions that shares at least hit2 with `line`.
template <typename Visit>
void forEachMatchedSet(const WheelShape& shape, Mask line, Visit&& visit) {
  const Points inside = pointsOf(line);
  const Points outside = pointsOf(poolMask(shape.poolSize) & ~line);
  const int hit1 = shape.guarantee.hit1;
  for (int shared = shape.guarantee.hit2; shared <= std::min(hit1, static_cast<int>(inside.size)); ++shared) {
    forEachChoice(inside, shared, 0, [&](Mask common) { forEachChoice(outside, hit1 - shared, common, visit); });
  }
}

// Colex ranks of the subsets of a pool, so that per-set values live in a flat array.
// The binomials are copied into a flat table: ranking is the searches' innermost loop.
class SubsetRanks {
 public:
  explicit SubsetRanks(int poolSize);
  std::uint64_t count(int take) const { return binomial_[index(poolSize_, take)]; }
  std::uint64_t rank(Mask subset) const {
    std::uint64_t rank = 0;
    for (int i = 1; subset != 0; subset &= subset - 1, ++i) rank += binomial_[index(std::countr_zero(subset), i)];
    return rank;
  }
  std::uint64_t choose(int n, int r) const { return binomial_[index(n, r)]; }

 private:
  static constexpr int kMaxTake = 9;
  static std::size_t index(int n, int r) { return static_cast<std::size_t>(n * kMaxTake + r); }
  int poolSize_;
  std::array<std::uint64_t, (kMaxWheelPool + 1) * kMaxTake> binomial_{};
};

// The ranks of `base` with one point more, each in a few operations once set up: the
// points of `base` below the new one keep their place in the colex sum, those above move
// up one, so the sums of both kinds at every split are kept ready. The annealing's cost of
// a swap ranks a few dozen such sets at every step.
class RanksWithOneMore {
 public:
  RanksWithOneMore(const SubsetRanks& ranks, Mask base);
  std::uint64_t rank(int point) const {
    const auto below = static_cast<std::size_t>(std::popcount(base_ & (bitOf(point) - 1)));
    return low_[below] + ranks_->choose(point, static_cast<int>(below) + 1) + high_[below];
  }

 private:
  const SubsetRanks* ranks_;
  Mask base_;
  std::array<std::uint64_t, 10> low_{};   // the first j points of base in their own places
  std::array<std::uint64_t, 10> high_{};  // the points after the first j, one place up
};

// Every subset of `take` out of the pool, indexed by its rank.
std::vector<Mask> subsetsByRank(const SubsetRanks& ranks, int poolSize, int take);

// How many lines match each hit1-set, and which sets no line matches.
class MatchCounts {
 public:
  explicit MatchCounts(const WheelShape& shape);

  std::size_t setCount() const { return count_.size(); }
  std::size_t uncoveredCount() const { return uncovered_.size(); }
  Mask uncoveredAt(std::size_t i) const { return subsets_[uncovered_[i]]; }
  std::size_t uncoveredRankAt(std::size_t i) const { return uncovered_[i]; }

  void add(Mask line);
  void remove(Mask line);

  // Sets only this line matches, and sets no line matches yet that it would.
  std::size_t soleMatches(Mask line) const;
  std::size_t newMatches(Mask line) const;

  // Change in unmatched sets when `out` of `line` is replaced by `in`; with `weights` (one
  // per set, by rank), the change in the total weight of the unmatched sets.
  long swapDelta(Mask line, int out, int in) const;
  long swapDelta(Mask line, int out, int in, std::span<const std::uint32_t> weights) const;

 private:
  std::size_t setsMatchedTimes(Mask line, std::uint32_t times) const;
  template <typename Weight>
  long weighedSwapDelta(Mask line, int out, int in, Weight&& weight) const;
  void markUncovered(std::size_t rank);
  void markCovered(std::size_t rank);

  WheelShape shape_;
  SubsetRanks ranks_;
  std::vector<std::uint32_t> count_;
  std::vector<std::uint32_t> slot_;
  std::vector<std::uint32_t> uncovered_;
  std::vector<Mask> subsets_;
  Mask pool_;
};

}  // namespace qm73::wheelgen
