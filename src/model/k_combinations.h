#pragma once
// All k-element subsets of a list, indexed lazily: a sequence of millions of subsets
// holds only its seed, and at() computes any one of them directly from its rank.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "model/combination_count.h"

namespace qm73 {

// Position lists of n elements taken k at a time, in lexicographic order.
class KCombinationRanks {
 public:
  KCombinationRanks(std::size_t n, long long k);  // throws as combinationCount does for k < 0

  std::size_t size() const noexcept { return k_; }
  std::uint64_t length() const noexcept { return length_; }

  // The ascending positions of subset `index` (negative counts from the end).
  std::vector<std::size_t> positionsAt(std::int64_t index) const;
  // Steps positions to the next subset in order; false after the last one.
  bool advance(std::vector<std::size_t>& positions) const;

 private:
  std::size_t n_;
  std::size_t k_;
  std::uint64_t length_;
};

template <typename T>
class KCombinations {
 public:
  KCombinations(std::vector<T> seed, long long k) : seed_(std::move(seed)), ranks_(seed_.size(), k) {}

  const std::vector<T>& seed() const noexcept { return seed_; }
  std::size_t size() const noexcept { return ranks_.size(); }
  std::uint64_t length() const noexcept { return ranks_.length(); }

  // The seed's elements at the positions of subset `index`, in position order.
  std::vector<T> at(std::int64_t index) const { return pick(ranks_.positionsAt(index)); }

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::vector<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    iterator() = default;
    reference operator*() const { return current_; }
    pointer operator->() const { return &current_; }
    iterator& operator++() {
      ++rank_;
      if (owner_->ranks_.advance(positions_)) current_ = owner_->pick(positions_);
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& a, const iterator& b) { return a.rank_ == b.rank_; }

   private:
    friend class KCombinations;
    iterator(const KCombinations* owner, std::uint64_t rank) : owner_(owner), rank_(rank) {
      if (rank_ < owner_->length()) {
        positions_ = owner_->ranks_.positionsAt(static_cast<std::int64_t>(rank_));
        current_ = owner_->pick(positions_);
      }
    }
    const KCombinations* owner_ = nullptr;
    std::uint64_t rank_ = 0;
    std::vector<std::size_t> positions_;
    std::vector<T> current_;
  };

  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, length()); }

 private:
  std::vector<T> pick(const std::vector<std::size_t>& positions) const {
    std::vector<T> subset;
    subset.reserve(positions.size());
    for (std::size_t position : positions) subset.push_back(seed_[position]);
    return subset;
  }

  std::vector<T> seed_;
  KCombinationRanks ranks_;
};

}  // namespace qm73
