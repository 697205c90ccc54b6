#pragma once
// The guarantee a wheel sells, checked exhaustively: for every set of hit1 positions out of
// the pool 1..poolSize, some line shares at least hit2 of them. Lines are bitmasks, and a
// branch of the search stops as soon as its partial set is already matched, since every
// larger set that contains it is then matched too. About a second even for the whole
// 49-number range.

#include <cstdint>
#include <span>
#include <vector>

namespace qm73 {

using WheelLine = std::vector<int>;

struct Guarantee {
  int hit1 = 0;  // drawn numbers inside the pool
  int hit2 = 0;  // of which at least this many on one line
};

struct CoverageReport {
  std::uint64_t uncoveredCount = 0;
  std::vector<int> firstUncovered;  // ascending pool positions; empty when all are covered

  bool covers() const noexcept { return uncoveredCount == 0; }
};

inline constexpr int kMaxWheelPool = 64;

// Requires 1 <= poolSize <= kMaxWheelPool and 0 <= hit2 <= hit1 <= poolSize. A position
// outside 1..poolSize can never be drawn inside the pool and so matches nothing.
CoverageReport checkCoverage(int poolSize, Guarantee guarantee, std::span<const WheelLine> lines);

}  // namespace qm73
