#pragma once
// The mask penalty written out as plainly as the rule reads, to check the fast scorer and
// the mask choice against. Slow on purpose: every row and column is copied out and every
// rule looks at it on its own.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "qr/module_matrix.h"

namespace qm73::testing {

inline long long referencePenalty(const ModuleMatrix& m) {
  std::vector<std::vector<int>> lines;
  for (int i = 0; i < m.size; ++i) {
    std::vector<int> row, column;
    for (int j = 0; j < m.size; ++j) {
      row.push_back(m.at(i, j));
      column.push_back(m.at(j, i));
    }
    lines.push_back(row);
    lines.push_back(column);
  }

  long long runs = 0, finderLike = 0;
  const std::array<int, 11> pattern{1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  for (const auto& line : lines) {
    const auto n = line.size();
    for (std::size_t start = 0; start < n;) {
      std::size_t end = start;
      while (end < n && line[end] == line[start]) ++end;
      const auto length = static_cast<long long>(end - start);
      if (length >= 5) runs += 3 + (length - 5);
      start = end;
    }
    for (std::size_t start = 0; start + 11 <= n; ++start) {
      const auto first = line.begin() + static_cast<std::ptrdiff_t>(start);
      if (std::equal(pattern.begin(), pattern.end(), first) || std::equal(pattern.rbegin(), pattern.rend(), first))
        finderLike += 40;
    }
  }

  long long blocks = 0;
  for (int r = 0; r + 1 < m.size; ++r)
    for (int c = 0; c + 1 < m.size; ++c) {
      const int v = m.at(r, c);
      if (m.at(r, c + 1) == v && m.at(r + 1, c) == v && m.at(r + 1, c + 1) == v) blocks += 3;
    }

  long long dark = 0;
  for (int r = 0; r < m.size; ++r)
    for (int c = 0; c < m.size; ++c) dark += m.at(r, c);
  const long long total = static_cast<long long>(m.size) * m.size;
  long long fifths = 0;  // the smallest k with 5k >= p, p = 100 * dark / total
  while (5 * fifths * total < 100 * dark) ++fifths;
  const long long balance = 10 * std::llabs(fifths - 10);

  return runs + finderLike + blocks + balance;
}

}  // namespace qm73::testing
