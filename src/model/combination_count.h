#pragma once
// Exact binomial counts. Bet counts are integers everywhere, never floating point.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qm73 {

// 1 when k is 0 or n equals k; 0 when n < k; otherwise n!/(k!(n-k)!) exactly.
// Throws std::out_of_range ("<n or k> is out of range") for a negative subset size with
// n > k, naming n when n is negative, and std::overflow_error past 64 bits.
std::uint64_t combinationCount(long long n, long long k);

// C(n, k) for the small arguments of the package methods, from a table built once;
// falls back to combinationCount beyond it. Requires n >= 0 and k >= 0.
std::uint64_t binomial(long long n, long long k);

// An index of a lazy sequence of length elements: 0..length-1, or negative from the end
// (-1 the last). Throws std::out_of_range ("<index> is out of range") for any other.
std::uint64_t resolveIndex(std::int64_t index, std::uint64_t length);

}  // namespace qm73
