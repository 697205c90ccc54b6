/*
 * Treats the combinations as a numbered sequence without storing them. The constructor computes
 * the count once; at() decodes any position by division, while the iterator decodes only the first
 * tuple and then changes just the digits that turn over. Both follow the same order.
 */
#pragma once
// All tuples taking one element from each of several lists, indexed lazily; the first
// list changes fastest.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/combination_count.h"

namespace qm73 {

template <typename T>
class CartesianProduct {
 public:
  // length_ reads seed_ after the move, which works because seed_ is declared first.
  explicit CartesianProduct(std::vector<std::vector<T>> seed)
      : seed_(std::move(seed)), length_(productOfLengths(seed_)) {}

  const std::vector<std::vector<T>>& seed() const noexcept { return seed_; }
  std::size_t size() const noexcept { return seed_.size(); }
  std::uint64_t length() const noexcept { return length_; }

  // Tuple `index` (negative counts from the end): the digits of the index in the mixed
  // radix of the lists' lengths, least significant first.
  std::vector<T> at(std::int64_t index) const {
    std::uint64_t rest = resolveIndex(index, length_);
    std::vector<T> tuple;
    tuple.reserve(seed_.size());
    for (const auto& list : seed_) {
      // With lists {a,b} and {x,y,z}, index 3 gives 3 % 2 = 1, b, then 1 % 3 = 1, y.
      const std::uint64_t digit = rest % list.size();
      tuple.push_back(list[static_cast<std::size_t>(digit)]);
      rest /= list.size();
    }
    return tuple;
  }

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
      // The step past the last tuple moves only the rank, which then equals end().
      if (++rank_ < owner_->length_) step();
      return *this;
    }
    void operator++(int) { ++*this; }
    // Compares ranks alone, so both iterators must come from the same product.
    friend bool operator==(const iterator& a, const iterator& b) { return a.rank_ == b.rank_; }

   private:
    friend class CartesianProduct;
    iterator(const CartesianProduct* owner, std::uint64_t rank) : owner_(owner), rank_(rank) {
      // Skips end iterators and empty products, where there is no tuple 0 to read.
      if (rank_ < owner_->length_) {
        digits_.assign(owner_->seed_.size(), 0);
        current_ = owner_->at(0);
      }
    }
    // Odometer step: the first list's digit turns over into the next.
    void step() {
      // With lengths 2 and 3, digits (1,0) become (0,1): the first wraps, the second advances and
      // the loop stops.
      for (std::size_t i = 0; i < digits_.size(); ++i) {
        const auto& list = owner_->seed_[i];
        if (++digits_[i] < list.size()) {
          current_[i] = list[digits_[i]];
          return;
        }
        digits_[i] = 0;
        current_[i] = list[0];
      }
    }
    // Not owned: the product must outlive its iterators and stay in place.
    const CartesianProduct* owner_ = nullptr;
    std::uint64_t rank_ = 0;
    std::vector<std::size_t> digits_;
    std::vector<T> current_;
  };

  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, length_); }

 private:
  static std::uint64_t productOfLengths(const std::vector<std::vector<T>>& lists) {
    // No lists at all give 1, the single empty tuple.
    std::uint64_t product = 1;
    for (const auto& list : lists) {
      // Also keeps the division below from dividing by zero.
      if (list.empty()) return 0;
      // Tests by division, before multiplying, because unsigned overflow would wrap silently.
      if (product > std::numeric_limits<std::uint64_t>::max() / list.size()) {
        throw std::overflow_error("the product of the list lengths exceeds 64 bits");
      }
      product *= list.size();
    }
    return product;
  }

  std::vector<std::vector<T>> seed_;
  std::uint64_t length_;
};

}  // namespace qm73
