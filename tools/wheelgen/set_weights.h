#pragma once
// The weights of weighted annealing, one per set of drawn numbers: a set that stays
// unmatched once few are left gains weight, so that a swap giving it up again costs more
// than one matching a set no one has fought over. Constant-temperature annealing froze one
// or two sets short on plateaus where every swap trades one set for another; the weights
// tip those trades towards the sets that keep losing. All start at one, and go back to one
// now and then so that old fights do not steer the design for ever.

#include <cstdint>
#include <span>
#include <vector>

#include "match_counts.h"

namespace qm73::wheelgen {

class SetWeights {
 public:
  explicit SetWeights(std::size_t sets) : weights_(sets, 1) {}

  // Every unmatched set gains one, but only while at most `mostUnmatched` are unmatched.
  void raiseUnmatched(const MatchCounts& counts, std::size_t mostUnmatched);
  void reset();

  std::span<const std::uint32_t> byRank() const { return weights_; }

 private:
  std::vector<std::uint32_t> weights_;
};

}  // namespace qm73::wheelgen
