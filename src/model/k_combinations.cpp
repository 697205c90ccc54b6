#include "model/k_combinations.h"

namespace qm73 {

KCombinationRanks::KCombinationRanks(std::size_t n, long long k)
    : n_(n), k_(k < 0 ? 0 : static_cast<std::size_t>(k)), length_(combinationCount(static_cast<long long>(n), k)) {}

std::vector<std::size_t> KCombinationRanks::positionsAt(std::int64_t index) const {
  // Counts the subsets after this one; each step takes the largest tail size z whose
  // C(z, y) still fits in that count, which fixes the next position as n - 1 - z.
  std::uint64_t after = length_ - 1 - resolveIndex(index, length_);
  auto z = static_cast<long long>(n_);
  auto y = static_cast<long long>(k_);
  std::vector<std::size_t> positions;
  positions.reserve(k_);
  for (std::size_t step = 0; step < k_; ++step, --y) {
    --z;
    while (after < binomial(z, y)) --z;
    positions.push_back(n_ - 1 - static_cast<std::size_t>(z));
    after -= binomial(z, y);
  }
  return positions;
}

bool KCombinationRanks::advance(std::vector<std::size_t>& positions) const {
  // The rightmost position that can still move right moves by one; those after it
  // follow it closely.
  for (std::size_t i = k_; i-- > 0;) {
    if (positions[i] < n_ - k_ + i) {
      ++positions[i];
      for (std::size_t j = i + 1; j < k_; ++j) positions[j] = positions[j - 1] + 1;
      return true;
    }
  }
  return false;
}

}  // namespace qm73
