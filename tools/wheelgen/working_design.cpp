/*
 * A design is held three ways at once: masks by index, a hash set for spotting repeats, and match
 * counts. Shrinking and swapping must update all three together, or later choices rest on stale
 * counts. Seeds become sorted masks before a design is built from them.
 */
#include "working_design.h"

#include <algorithm>
#include <cstdint>

#include "padding.h"

namespace qm73::wheelgen {

std::vector<Mask> startingLines(const WheelShape& shape, std::span<const WheelLine> seed, std::size_t lineCount) {
  std::vector<WheelLine> start(seed.begin(), seed.end());
  std::vector<Mask> masks;
  for (const WheelLine& line : padToCount(std::move(start), shape.lineSize, shape.poolSize, lineCount)) {
    masks.push_back(maskOf(line));
  }
  std::sort(masks.begin(), masks.end());
  // Repeated lines merge here, so the result can be shorter than the padded list.
  masks.erase(std::unique(masks.begin(), masks.end()), masks.end());
  return masks;
}

// `present_` is filled from `lines_`, which is declared before it and so already holds the moved
// masks.
WorkingDesign::WorkingDesign(const WheelShape& shape, std::vector<Mask> lines)
    : shape_(shape), counts_(shape), lines_(std::move(lines)), present_(lines_.begin(), lines_.end()) {
  for (Mask line : lines_) counts_.add(line);
}

void WorkingDesign::shrinkTo(std::size_t lineCount) {
  while (lines_.size() > lineCount) {
    std::size_t weakest = 0;
    std::size_t fewest = SIZE_MAX;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      // Counted afresh each round, since a removal can leave another line as the sole match of a
      // set; ties drop the lowest index.
      const std::size_t sole = counts_.soleMatches(lines_[i]);
      if (sole < fewest) fewest = sole, weakest = i;
    }
    counts_.remove(lines_[weakest]);
    present_.erase(lines_[weakest]);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(weakest));
  }
}

bool WorkingDesign::swap(std::size_t index, int out, int in) {
  const Mask old = lines_[index];
  // `out` must be in the line and `in` outside it to keep its size: 1, 2, 3 with 2 out and 5 in
  // becomes 1, 3, 5.
  const Mask next = (old & ~bitOf(out)) | bitOf(in);
  if (present_.contains(next)) return false;
  counts_.remove(old);
  counts_.add(next);
  present_.erase(old);
  present_.insert(next);
  lines_[index] = next;
  return true;
}

std::vector<WheelLine> WorkingDesign::lines() const {
  std::vector<WheelLine> result;
  for (Mask line : lines_) result.push_back(lineOf(line));
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace qm73::wheelgen
