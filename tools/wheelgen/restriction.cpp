/*
 * Lines are split by whether they held the deleted number: those that did not are kept first, and
 * the shortened ones are then refilled around them, with `held` keeping the result distinct across
 * both passes.
 */
#include "restriction.h"

#include <algorithm>
#include <set>

namespace qm73::wheelgen {
namespace {

WheelLine without(const WheelLine& line, int number) {
  WheelLine kept;
  for (int position : line) {
    // Deleting 3 turns 1, 3, 5 into 1, 4, still ascending as the binary search below needs.
    if (position != number) kept.push_back(position > number ? position - 1 : position);
  }
  return kept;
}

}  // namespace

std::vector<WheelLine> restrictDeleting(std::span<const WheelLine> lines, int poolSize, int number) {
  std::vector<WheelLine> result;
  std::set<WheelLine> held;
  std::vector<WheelLine> shortened;
  for (const WheelLine& line : lines) {
    WheelLine kept = without(line, number);
    if (kept.size() < line.size()) {
      shortened.push_back(std::move(kept));
    } else if (held.insert(kept).second) {
      result.push_back(std::move(kept));
    }
  }
  for (const WheelLine& partial : shortened) {
    // The smaller pool ends at `poolSize` - 1, hence the strict bound.
    for (int added = 1; added < poolSize; ++added) {
      if (std::ranges::binary_search(partial, added)) continue;
      WheelLine line = partial;
      line.insert(std::ranges::upper_bound(line, added), added);
      if (!held.insert(line).second) continue;
      result.push_back(std::move(line));
      break;
    }
  }
  return result;
}

}  // namespace qm73::wheelgen
