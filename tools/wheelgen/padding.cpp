/*
 * Fills a design up to a given line count with further combinations of the pool.
 */
#include "padding.h"

#include <set>

#include "model/k_combinations.h"
#include "model/list_ops.h"

namespace qm73::wheelgen {

std::vector<WheelLine> padToCount(std::vector<WheelLine> lines, int lineSize, int poolSize, std::size_t count) {
  std::set<WheelLine> held(lines.begin(), lines.end());
  const KCombinations<int> candidates(rangeInclusive(1, poolSize), lineSize);
  // A design already at count comes back unchanged; if the combinations run out first, fewer lines
  // than count are returned.
  for (auto candidate = candidates.begin(); lines.size() < count && candidate != candidates.end(); ++candidate) {
    if (held.insert(*candidate).second) lines.push_back(*candidate);
  }
  return lines;
}

}  // namespace qm73::wheelgen
