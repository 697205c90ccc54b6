/*
 * Counts subsets exactly in integers and resolves sequence indexes. binomial reads a Pascal table
 * while n is below 68 and hands larger n to combinationCount, which multiplies and divides in 128
 * bits. resolveIndex stands apart from both.
 */
#include "model/combination_count.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qm73 {
namespace {

__extension__ using Wide = unsigned __int128;

// C(67, k) is the largest row that still fits 64 bits for every k.
constexpr int kTableRows = 68;

using PascalTable = std::array<std::array<std::uint64_t, kTableRows>, kTableRows>;

// The zero fill closes each row after the first: at k = n the sum reads table[n - 1][n], still 0,
// and gives 1.
PascalTable buildPascalTable() {
  PascalTable table{};
  for (std::size_t n = 0; n < kTableRows; ++n) {
    table[n][0] = 1;
    for (std::size_t k = 1; k <= n; ++k) table[n][k] = table[n - 1][k - 1] + table[n - 1][k];
  }
  return table;
}

std::out_of_range outOfRange(long long value) { return std::out_of_range(std::to_string(value) + " is out of range"); }

}  // namespace

std::uint64_t combinationCount(long long n, long long k) {
  if (k == 0 || n == k) return 1;
  if (k < 0 && n > k) throw outOfRange(n < 0 ? n : k);
  if (n < k) return 0;
  // C(50, 48) equals C(50, 2), so two steps do: 49, then 49 * 50 / 2 = 1225.
  const long long smaller = std::min(k, n - k);
  Wide count = 1;
  for (long long i = 1; i <= smaller; ++i) {
    // C(n - smaller + i, i) = C(n - smaller + i - 1, i - 1) * (n - smaller + i) / i, exactly.
    count = count * static_cast<Wide>(n - smaller + i) / static_cast<Wide>(i);
    // The count only grows with i, so passing 64 bits settles the outcome; stopping here also
    // keeps the next product within 128 bits.
    if (count > std::numeric_limits<std::uint64_t>::max()) {
      throw std::overflow_error("C(" + std::to_string(n) + ", " + std::to_string(k) + ") exceeds 64 bits");
    }
  }
  return static_cast<std::uint64_t>(count);
}

std::uint64_t binomial(long long n, long long k) {
  static const PascalTable table = buildPascalTable();
  if (k > n) return 0;
  if (n < kTableRows) return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
  return combinationCount(n, k);
}

std::uint64_t resolveIndex(std::int64_t index, std::uint64_t length) {
  if (index >= 0 && static_cast<std::uint64_t>(index) < length) {
    return static_cast<std::uint64_t>(index);
  }
  // The minimum is excluded first because negating it would overflow. With length 5, -2 gives 3
  // and -6 is refused.
  if (index < 0 && index != std::numeric_limits<std::int64_t>::min() && static_cast<std::uint64_t>(-index) <= length) {
    return length - static_cast<std::uint64_t>(-index);
  }
  throw outOfRange(index);
}

}  // namespace qm73
