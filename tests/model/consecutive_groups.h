#pragma once
// Groups of the given sizes holding consecutive numbers from 1: {2, 1, 3} gives
// {1, 2}, {3}, {4, 5, 6}. The group package's tests and benchmarks build their groupings
// with it, since only the sizes decide the count.

#include <vector>

#include "model/list_ops.h"

namespace qm73::testing {

inline std::vector<std::vector<int>> consecutiveGroups(const std::vector<int>& sizes) {
  std::vector<std::vector<int>> groups;
  int next = 1;
  for (const int size : sizes) {
    groups.push_back(rangeInclusive(next, next + size - 1));
    next += size;
  }
  return groups;
}

}  // namespace qm73::testing
