#include "exact_size_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <unordered_set>

#include "model/combination_count.h"
#include "padding.h"

namespace qm73::wheelgen {
namespace {

using Mask = std::uint64_t;

Mask bitOf(int point) { return Mask{1} << point; }

struct Points {
  std::array<int, kMaxWheelPool> at{};
  std::size_t size = 0;
};

Points pointsOf(Mask mask) {
  Points points;
  for (; mask != 0; mask &= mask - 1) points.at[points.size++] = std::countr_zero(mask);
  return points;
}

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

// Colex ranks of the hit1-sets of the pool, so that match counts live in a flat array.
// The binomials are copied into a flat table: ranking is the search's innermost loop.
class SubsetRanks {
 public:
  explicit SubsetRanks(int poolSize) : poolSize_(poolSize) {
    for (int n = 0; n <= kMaxWheelPool; ++n) {
      for (int r = 0; r < kMaxTake; ++r) binomial_[index(n, r)] = binomial(n, r);
    }
  }
  std::uint64_t count(int take) const { return binomial_[index(poolSize_, take)]; }
  std::uint64_t rank(Mask subset) const {
    std::uint64_t rank = 0;
    for (int i = 1; subset != 0; subset &= subset - 1, ++i) rank += binomial_[index(std::countr_zero(subset), i)];
    return rank;
  }

 private:
  static constexpr int kMaxTake = 9;
  static std::size_t index(int n, int r) { return static_cast<std::size_t>(n * kMaxTake + r); }
  int poolSize_;
  std::array<std::uint64_t, (kMaxWheelPool + 1) * kMaxTake> binomial_{};
};

// How many lines match each hit1-set, and which sets no line matches.
class MatchCounts {
 public:
  explicit MatchCounts(const WheelShape& shape)
      : shape_(shape), ranks_(shape.poolSize),
        count_(ranks_.count(shape.guarantee.hit1), 0),
        slot_(count_.size(), 0), pool_(shape.poolSize == 64 ? ~Mask{0} : bitOf(shape.poolSize) - 1) {
    uncovered_.reserve(count_.size());
    for (std::size_t rank = 0; rank < count_.size(); ++rank) markUncovered(rank);
    subsets_.resize(count_.size());
    forEachChoice(pointsOf(pool_), shape.guarantee.hit1, 0, [&](Mask subset) { subsets_[ranks_.rank(subset)] = subset; });
  }

  std::size_t uncoveredCount() const { return uncovered_.size(); }
  Mask uncoveredAt(std::size_t i) const { return subsets_[uncovered_[i]]; }

  void add(Mask line) {
    forEachMatched(line, [&](std::size_t rank) {
      if (count_[rank]++ == 0) markCovered(rank);
    });
  }
  void remove(Mask line) {
    forEachMatched(line, [&](std::size_t rank) {
      if (--count_[rank] == 0) markUncovered(rank);
    });
  }

  // Sets only this line matches.
  std::size_t soleMatches(Mask line) const {
    std::size_t sole = 0;
    forEachMatched(line, [&](std::size_t rank) { if (count_[rank] == 1) ++sole; });
    return sole;
  }

  // Change in unmatched sets when `out` of `line` is replaced by `in`: only sets holding
  // exactly hit2 of the line's positions, `out` among them, lose this line, and only sets
  // holding exactly hit2 of the new line's, `in` among them, gain it.
  long swapDelta(Mask line, int out, int in) const {
    const int hit1 = shape_.guarantee.hit1;
    const int hit2 = shape_.guarantee.hit2;
    const Mask rest = line & ~bitOf(out);
    const Points restPoints = pointsOf(rest);
    const Points outside = pointsOf(pool_ & ~line & ~bitOf(in));
    long delta = 0;
    forEachChoice(restPoints, hit2 - 1, 0, [&](Mask kept) {
      forEachChoice(outside, hit1 - hit2, kept, [&](Mask others) {
        if (count_[ranks_.rank(others | bitOf(out))] == 1) ++delta;
        if (count_[ranks_.rank(others | bitOf(in))] == 0) --delta;
      });
    });
    return delta;
  }

 private:
  template <typename Visit>
  void forEachMatched(Mask line, Visit&& visit) const {
    const Points inside = pointsOf(line);
    const Points outside = pointsOf(pool_ & ~line);
    const int hit1 = shape_.guarantee.hit1;
    for (int shared = shape_.guarantee.hit2; shared <= std::min(hit1, static_cast<int>(inside.size)); ++shared) {
      forEachChoice(inside, shared, 0, [&](Mask common) {
        forEachChoice(outside, hit1 - shared, common, [&](Mask subset) { visit(ranks_.rank(subset)); });
      });
    }
  }
  void markUncovered(std::size_t rank) {
    slot_[rank] = static_cast<std::uint32_t>(uncovered_.size());
    uncovered_.push_back(static_cast<std::uint32_t>(rank));
  }
  void markCovered(std::size_t rank) {
    const std::uint32_t last = uncovered_.back();
    uncovered_[slot_[rank]] = last;
    slot_[last] = slot_[rank];
    uncovered_.pop_back();
  }

  WheelShape shape_;
  SubsetRanks ranks_;
  std::vector<std::uint32_t> count_;
  std::vector<std::uint32_t> slot_;
  std::vector<std::uint32_t> uncovered_;
  std::vector<Mask> subsets_;
  Mask pool_;
};

struct Move {
  std::size_t line = 0;
  int out = 0;
  int in = 0;
  long delta = 0;
};

class TabuSearch {
 public:
  TabuSearch(const WheelShape& shape, std::vector<Mask> lines, const SearchSettings& settings)
      : shape_(shape), settings_(settings), counts_(shape), lines_(std::move(lines)),
        present_(lines_.begin(), lines_.end()),
        tabuUntil_(lines_.size() * static_cast<std::size_t>(shape.poolSize), 0), random_(settings.randomSeed) {
    for (Mask line : lines_) counts_.add(line);
  }

  // Drops the line whose sets are least often matched by it alone, until `lineCount` remain.
  void shrinkTo(std::size_t lineCount) {
    while (lines_.size() > lineCount) {
      std::size_t weakest = 0;
      std::size_t fewest = SIZE_MAX;
      for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::size_t sole = counts_.soleMatches(lines_[i]);
        if (sole < fewest) fewest = sole, weakest = i;
      }
      counts_.remove(lines_[weakest]);
      present_.erase(lines_[weakest]);
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(weakest));
    }
    tabuUntil_.assign(lines_.size() * static_cast<std::size_t>(shape_.poolSize), 0);
  }

  // Steps until every set is matched; the steps taken, or nothing when the budget ends.
  std::optional<std::uint64_t> run() {
    const std::uint64_t budget = settings_.steps;
    for (std::uint64_t step = 0; step < budget; ++step) {
      if (counts_.uncoveredCount() == 0) return step;
      const Mask target = counts_.uncoveredAt(random_() % counts_.uncoveredCount());
      const auto move = bestMoveTowards(target, step);
      apply(move ? *move : randomMoveTowards(target), step);
    }
    if (counts_.uncoveredCount() == 0) return budget;
    return std::nullopt;
  }

  std::vector<WheelLine> lines() const {
    std::vector<WheelLine> result;
    for (Mask line : lines_) {
      WheelLine positions;
      const Points points = pointsOf(line);
      for (std::size_t i = 0; i < points.size; ++i) positions.push_back(points.at[i] + 1);
      result.push_back(std::move(positions));
    }
    std::sort(result.begin(), result.end());
    return result;
  }

 private:
  // Among a few lines one position short of matching `target`, the swap that leaves the
  // fewest sets unmatched, skipping swaps that undo a recent one or repeat a line.
  std::optional<Move> bestMoveTowards(Mask target, std::uint64_t step) {
    std::optional<Move> best;
    std::size_t ties = 0;
    std::size_t sampled = 0;
    const std::size_t start = random_() % lines_.size();
    for (std::size_t offset = 0; offset < lines_.size() && sampled < settings_.sampledLines; ++offset) {
      const std::size_t i = (start + offset) % lines_.size();
      const Mask line = lines_[i];
      if (std::popcount(line & target) != shape_.guarantee.hit2 - 1) continue;
      ++sampled;
      const Points outs = pointsOf(line & ~target);
      const Points ins = pointsOf(target & ~line);
      for (std::size_t o = 0; o < outs.size; ++o) {
        for (std::size_t n = 0; n < ins.size; ++n) {
          const int out = outs.at[o];
          const int in = ins.at[n];
          if (tabuUntil_[i * static_cast<std::size_t>(shape_.poolSize) + static_cast<std::size_t>(in)] > step) continue;
          if (present_.contains((line & ~bitOf(out)) | bitOf(in))) continue;
          const long delta = counts_.swapDelta(line, out, in);
          if (best && delta > best->delta) continue;
          if (best && delta == best->delta && random_() % ++ties != 0) continue;
          if (!best || delta < best->delta) ties = 1;
          best = Move{i, out, in, delta};
        }
      }
    }
    return best;
  }

  // When no line is one position short of `target`, any line takes one of its positions.
  Move randomMoveTowards(Mask target) {
    const std::size_t i = random_() % lines_.size();
    const Points outs = pointsOf(lines_[i] & ~target);
    const Points ins = pointsOf(target & ~lines_[i]);
    return Move{i, outs.at[random_() % outs.size], ins.at[random_() % ins.size], 0};
  }

  void apply(const Move& move, std::uint64_t step) {
    const Mask old = lines_[move.line];
    const Mask next = (old & ~bitOf(move.out)) | bitOf(move.in);
    if (present_.contains(next)) return;
    counts_.remove(old);
    counts_.add(next);
    present_.erase(old);
    present_.insert(next);
    lines_[move.line] = next;
    tabuUntil_[move.line * static_cast<std::size_t>(shape_.poolSize) + static_cast<std::size_t>(move.out)] =
        step + settings_.tabuTenure + random_() % std::max<std::uint64_t>(settings_.tabuTenure, 1);
  }

  WheelShape shape_;
  SearchSettings settings_;
  MatchCounts counts_;
  std::vector<Mask> lines_;
  std::unordered_set<Mask> present_;
  std::vector<std::uint64_t> tabuUntil_;
  std::mt19937_64 random_;
};

std::vector<Mask> distinctMasks(std::span<const WheelLine> lines) {
  std::vector<Mask> masks;
  for (const WheelLine& line : lines) {
    Mask mask = 0;
    for (int position : line) mask |= bitOf(position - 1);
    masks.push_back(mask);
  }
  std::sort(masks.begin(), masks.end());
  masks.erase(std::unique(masks.begin(), masks.end()), masks.end());
  return masks;
}

}  // namespace

std::optional<SearchOutcome> searchExactSize(const WheelShape& shape, std::span<const WheelLine> seed,
                                             std::size_t lineCount, const SearchSettings& settings) {
  std::vector<WheelLine> start(seed.begin(), seed.end());
  std::vector<Mask> masks = distinctMasks(padToCount(std::move(start), shape.lineSize, shape.poolSize, lineCount));
  if (masks.size() < lineCount || lineCount == 0) return std::nullopt;
  TabuSearch search(shape, std::move(masks), settings);
  search.shrinkTo(lineCount);
  const auto steps = search.run();
  if (!steps) return std::nullopt;
  return SearchOutcome{search.lines(), *steps};
}

}  // namespace qm73::wheelgen
