#pragma once
// List operations of the package methods. None changes its arguments; each result is a
// new list, and every random choice goes through random().

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/random_source.h"

namespace qm73 {

// The integers a..b in ascending order; empty when a > b.
std::vector<int> rangeInclusive(int a, int b);

// count distinct integers of 0..n-1 in the order first drawn. Refused, before any
// drawing, when count > n: no amount of drawing could find that many (n = 0 holds none).
std::expected<std::vector<std::uint64_t>, std::string> randomIndices(std::uint64_t n, std::size_t count,
                                                                     RandomSource& source = defaultRandomSource());

namespace detail {
// Forward Fisher-Yates steps for positions 0..steps-1 of list.
template <typename T>
void shuffleFront(std::vector<T>& list, std::size_t steps, RandomSource& source) {
  const auto last = static_cast<std::int64_t>(list.size()) - 1;
  for (std::size_t i = 0; i < steps; ++i) {
    const auto j = random(static_cast<std::int64_t>(i), last, source);
    std::swap(list[i], list[static_cast<std::size_t>(j)]);
  }
}
}  // namespace detail

// A uniformly random permutation of a copy of list.
template <typename T>
std::vector<T> shuffle(std::vector<T> list, RandomSource& source = defaultRandomSource()) {
  detail::shuffleFront(list, list.size(), source);
  return list;
}

// One element chosen uniformly; no value for an empty list.
template <typename T>
std::optional<T> sample(const std::vector<T>& list, RandomSource& source = defaultRandomSource()) {
  if (list.empty()) return std::nullopt;
  const auto last = static_cast<std::int64_t>(list.size()) - 1;
  return list[static_cast<std::size_t>(random(0, last, source))];
}

// min(n, length) elements from distinct positions, in random order; n <= 0 gives none.
template <typename T>
std::vector<T> sampleSize(std::vector<T> list, long long n, RandomSource& source = defaultRandomSource()) {
  const auto taken = static_cast<std::size_t>(std::clamp<long long>(n, 0, static_cast<long long>(list.size())));
  detail::shuffleFront(list, taken, source);
  list.resize(taken);
  return list;
}

// Consecutive slices of size elements, the last one shorter when needed; an empty list
// or a size below 1 gives no slices.
template <typename T>
std::vector<std::vector<T>> chunk(const std::vector<T>& list, long long size) {
  std::vector<std::vector<T>> slices;
  if (size < 1) return slices;
  const auto step = static_cast<std::size_t>(size);
  for (std::size_t start = 0; start < list.size(); start += step) {
    const auto end = start + std::min(step, list.size() - start);
    slices.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(start),
                        list.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return slices;
}

// The elements of list, in order, equal to no element of any of the others; duplicates
// within list that no other list holds are kept.
template <typename T>
std::vector<T> difference(const std::vector<T>& list,
                          std::initializer_list<std::reference_wrapper<const std::vector<T>>> others) {
  std::vector<T> kept;
  for (const T& element : list) {
    const bool excluded = std::any_of(others.begin(), others.end(), [&](const std::vector<T>& other) {
      return std::find(other.begin(), other.end(), element) != other.end();
    });
    if (!excluded) kept.push_back(element);
  }
  return kept;
}

template <typename T>
std::vector<T> difference(const std::vector<T>& list, const std::vector<T>& other) {
  return difference(list, {std::cref(other)});
}

}  // namespace qm73
