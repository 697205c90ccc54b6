#include "qr/penalty.h"

#include <cstdlib>

namespace qm73 {
namespace {

constexpr unsigned kFinderLike = 0b10111010000;
constexpr unsigned kFinderLikeReversed = 0b00001011101;
constexpr unsigned kElevenModules = 0b11111111111;

// Runs and finder-like sequences along one row or column of n modules.
long long lineScore(const std::uint8_t* first, std::size_t stride, int n) {
  long long score = 0;
  int run = 0;
  std::uint8_t colour = 2;
  unsigned window = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint8_t module = first[static_cast<std::size_t>(i) * stride];
    if (module == colour) {
      ++run;
    } else {
      if (run >= 5) score += run - 2;
      colour = module;
      run = 1;
    }
    window = (window << 1 | module) & kElevenModules;
    if (i >= 10 && (window == kFinderLike || window == kFinderLikeReversed)) score += 40;
  }
  if (run >= 5) score += run - 2;
  return score;
}

long long blockScore(const ModuleMatrix& symbol) {
  const auto side = static_cast<std::size_t>(symbol.size);
  const auto* cells = symbol.cells.data();
  long long blocks = 0;
  for (std::size_t row = 0; row + 1 < side; ++row) {
    const auto* top = cells + row * side;
    const auto* bottom = top + side;
    for (std::size_t col = 0; col + 1 < side; ++col) {
      const auto colour = top[col];
      blocks += (colour == top[col + 1] && colour == bottom[col] && colour == bottom[col + 1]) ? 1 : 0;
    }
  }
  return 3 * blocks;
}

long long balanceScore(const ModuleMatrix& symbol) {
  long long dark = 0;
  for (const auto module : symbol.cells) dark += module;
  const auto total = static_cast<long long>(symbol.cells.size());
  // ceil(p / 5) with p = 100 * dark / total, kept in integers
  const long long fifths = (20 * dark + total - 1) / total;
  return 10 * std::llabs(fifths - 10);
}

}  // namespace

long long penaltyScore(const ModuleMatrix& symbol) {
  const auto side = static_cast<std::size_t>(symbol.size);
  const auto* cells = symbol.cells.data();
  long long score = 0;
  for (std::size_t i = 0; i < side; ++i) {
    score += lineScore(cells + i * side, 1, symbol.size);  // row i
    score += lineScore(cells + i, side, symbol.size);      // column i
  }
  return score + blockScore(symbol) + balanceScore(symbol);
}

}  // namespace qm73
