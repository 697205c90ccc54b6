#pragma once
// The lines a line-level search is moving, kept distinct, with the match count of every
// set of drawn numbers up to date after each change.

#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

#include "match_counts.h"

namespace qm73::wheelgen {

// Distinct lines of `lineCount` from a seed: a seed with fewer lines is padded with the
// first lines it lacks, one with more keeps them all (see WorkingDesign::shrinkTo).
std::vector<Mask> startingLines(const WheelShape& shape, std::span<const WheelLine> seed, std::size_t lineCount);

class WorkingDesign {
 public:
  WorkingDesign(const WheelShape& shape, std::vector<Mask> lines);

  // Drops the line whose sets are least often matched by it alone, until `lineCount` remain.
  void shrinkTo(std::size_t lineCount);

  // Replaces position `out` of line `index` by `in`; false (and nothing changes) when the
  // new line is already held.
  bool swap(std::size_t index, int out, int in);

  const WheelShape& shape() const { return shape_; }
  const MatchCounts& counts() const { return counts_; }
  std::size_t size() const { return lines_.size(); }
  Mask line(std::size_t index) const { return lines_[index]; }
  bool holds(Mask line) const { return present_.contains(line); }

  // The lines as ascending pool positions, in ascending order.
  std::vector<WheelLine> lines() const;

 private:
  WheelShape shape_;
  MatchCounts counts_;
  std::vector<Mask> lines_;
  std::unordered_set<Mask> present_;
};

}  // namespace qm73::wheelgen
