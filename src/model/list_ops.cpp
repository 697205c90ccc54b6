/*
 * Builds integer ranges and draws distinct random indices by rejection, trying again after a
 * repeat.
 */
#include "model/list_ops.h"

#include <unordered_set>

namespace qm73 {

std::vector<int> rangeInclusive(int a, int b) {
  std::vector<int> values;
  // Leaving here keeps b - a from being negative when it is cast to a size.
  if (a > b) return values;
  values.reserve(static_cast<std::size_t>(b - a) + 1);
  for (int value = a; value <= b; ++value) values.push_back(value);
  return values;
}

std::expected<std::vector<std::uint64_t>, std::string> randomIndices(std::uint64_t n, std::size_t count,
                                                                     RandomSource& source) {
  if (count > n) {
    return std::unexpected("cannot draw " + std::to_string(count) + " distinct indices out of " + std::to_string(n));
  }
  std::vector<std::uint64_t> drawn;
  if (count == 0) return drawn;
  drawn.reserve(count);
  std::unordered_set<std::uint64_t> seen(count * 2);
  // n is at least 1 here, since count is above 0 and no greater than n.
  const auto upper = static_cast<std::int64_t>(n) - 1;
  while (drawn.size() < count) {
    const auto index = static_cast<std::uint64_t>(random(0, upper, source));
    // insert reports false for an index already seen, so a repeat adds nothing and the loop draws
    // again.
    if (seen.insert(index).second) drawn.push_back(index);
  }
  return drawn;
}

}  // namespace qm73
