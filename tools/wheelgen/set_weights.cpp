/*
 * Weights are indexed by a set's rank, so the unmatched list in `counts` says directly which ones
 * to raise.
 */
#include "set_weights.h"

#include <algorithm>

namespace qm73::wheelgen {

void SetWeights::raiseUnmatched(const MatchCounts& counts, std::size_t mostUnmatched) {
  if (counts.uncoveredCount() > mostUnmatched) return;
  for (std::size_t i = 0; i < counts.uncoveredCount(); ++i) ++weights_[counts.uncoveredRankAt(i)];
}

void SetWeights::reset() { std::fill(weights_.begin(), weights_.end(), 1); }

}  // namespace qm73::wheelgen
