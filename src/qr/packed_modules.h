#pragma once
// A symbol's modules as bit sets, one per row and one per column, so that the penalty
// rules can look at a whole line at once instead of module by module.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "qr/module_matrix.h"

namespace qm73 {

inline constexpr int kLargestSymbolSize = 177;  // version 40

// One row or column: bit i is the module at position i along the line. A fixed three
// words with shifts by a known distance, because std::bitset's general shifts loop over
// the words and took most of the time of choosing a mask.
class ModuleLine {
 public:
  void set(std::size_t i, bool dark = true) {
    // Without a branch: module colours are as good as random, and mispredicted branches
    // cost more than the arithmetic.
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    const std::uint64_t value = std::uint64_t{0} - static_cast<std::uint64_t>(dark);
    words_[i / 64] = (words_[i / 64] & ~bit) | (value & bit);
  }
  void setDark(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  bool test(std::size_t i) const { return (words_[i / 64] >> (i % 64) & 1) != 0; }
  int count() const { return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]); }

  // Bit i takes bit i + k, for k in 0..63; the top k bits become 0.
  ModuleLine towardsStart(unsigned k) const {
    if (k == 0) return *this;
    ModuleLine out;
    out.words_[0] = words_[0] >> k | words_[1] << (64 - k);
    out.words_[1] = words_[1] >> k | words_[2] << (64 - k);
    out.words_[2] = words_[2] >> k;
    return out;
  }
  // Bit i takes bit i - 1; bit 0 becomes 0.
  ModuleLine towardsEndByOne() const {
    ModuleLine out;
    out.words_[0] = words_[0] << 1;
    out.words_[1] = words_[1] << 1 | words_[0] >> 63;
    out.words_[2] = words_[2] << 1 | words_[1] >> 63;
    return out;
  }

  friend ModuleLine operator&(ModuleLine a, const ModuleLine& b) {
    return a.combine(b, [](auto x, auto y) { return x & y; });
  }
  friend ModuleLine operator|(ModuleLine a, const ModuleLine& b) {
    return a.combine(b, [](auto x, auto y) { return x | y; });
  }
  friend ModuleLine operator^(ModuleLine a, const ModuleLine& b) {
    return a.combine(b, [](auto x, auto y) { return x ^ y; });
  }
  ModuleLine operator~() const {
    ModuleLine out;
    for (std::size_t w = 0; w < 3; ++w) out.words_[w] = ~words_[w];
    return out;
  }
  friend bool operator==(const ModuleLine&, const ModuleLine&) = default;

 private:
  template <typename Op>
  ModuleLine combine(const ModuleLine& other, Op op) {
    for (std::size_t w = 0; w < 3; ++w) words_[w] = op(words_[w], other.words_[w]);
    return *this;
  }
  std::array<std::uint64_t, 3> words_{};
};

struct PackedModules {
  int size = 0;
  std::vector<ModuleLine> rows;
  std::vector<ModuleLine> columns;

  explicit PackedModules(int side = 0)
      : size(side), rows(static_cast<std::size_t>(side)), columns(static_cast<std::size_t>(side)) {}

  void set(int row, int col, bool dark) {
    rows[static_cast<std::size_t>(row)].set(static_cast<std::size_t>(col), dark);
    columns[static_cast<std::size_t>(col)].set(static_cast<std::size_t>(row), dark);
  }
  void setDark(int row, int col) {
    rows[static_cast<std::size_t>(row)].setDark(static_cast<std::size_t>(col));
    columns[static_cast<std::size_t>(col)].setDark(static_cast<std::size_t>(row));
  }
};

PackedModules packModules(const ModuleMatrix& modules);
ModuleMatrix unpackModules(const PackedModules& packed);

// a with every line XORed with the same line of b, into target (all of one size).
void xorInto(PackedModules& target, const PackedModules& a, const PackedModules& b);

}  // namespace qm73
