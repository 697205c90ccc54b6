#include "qr/penalty.h"

#include <gtest/gtest.h>

#include <random>

#include "reference_penalty.h"

namespace qm73 {
namespace {

ModuleMatrix checkerboard(int side) {
  ModuleMatrix m(side);
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) m.set(r, c, (r + c) % 2 == 0);
  return m;
}

// A checkerboard has no runs, blocks or finder-like sequences, so a few isolated flips
// leave only the balance penalty: 10 x |ceil(p / 5) - 10|, which is 0 from just under
// 45% up to exactly 50%, and 10 just above 50%.
TEST(Penalty, BalanceOfDarkModules) {
  struct Case {
    const char* why;
    std::vector<std::pair<int, int>> flips;
    long long expected;
  };
  const Case cases[] = {
      {"exactly 50%", {}, 0},
      {"51%: ceil(10.2) = 11", {{0, 1}}, 10},
      {"49%: ceil(9.8) = 10", {{0, 0}}, 0},
      {"45%: ceil(9) = 9", {{0, 0}, {2, 4}, {4, 8}, {6, 2}, {8, 6}}, 10},
  };
  for (const auto& c : cases) {
    auto m = checkerboard(10);
    for (const auto& [r, col] : c.flips) m.set(r, col, m.at(r, col) == 0);
    EXPECT_EQ(penaltyScore(m), c.expected) << c.why;
  }
}

TEST(Penalty, AllLightSquare) {
  // 10 runs of 5 (3 each), 16 blocks (3 each), and 0% dark: 10 x |0 - 10|.
  EXPECT_EQ(penaltyScore(ModuleMatrix(5)), 30 + 48 + 100);
}

TEST(Penalty, FinderLikeSequencesBothWaysInRowsAndColumns) {
  // Row 0 and column 0 hold the sequence forwards, row 20 and column 20 backwards; the
  // rest is a checkerboard. Compared with the plain reading, which counts the same things.
  auto m = checkerboard(21);
  const int pattern[] = {1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  for (int i = 0; i < 11; ++i) {
    m.set(0, 3 + i, pattern[i] != 0);
    m.set(3 + i, 0, pattern[i] != 0);
    m.set(20, 17 - i, pattern[i] != 0);
    m.set(17 - i, 20, pattern[i] != 0);
  }
  EXPECT_EQ(penaltyScore(m), testing::referencePenalty(m));
  EXPECT_GE(penaltyScore(m), 4 * 40);
}

TEST(Penalty, AgreesWithThePlainReadingOnRandomMatrices) {
  std::mt19937 generator(73);
  for (int trial = 0; trial < 300; ++trial) {
    const int side = 21 + 4 * static_cast<int>(generator() % 8);
    const double density = 0.3 + 0.4 * static_cast<double>(generator() % 100) / 100.0;
    std::bernoulli_distribution dark(density);
    ModuleMatrix m(side);
    for (auto& cell : m.cells) cell = dark(generator) ? 1 : 0;
    ASSERT_EQ(penaltyScore(m), testing::referencePenalty(m)) << "trial " << trial << ", side " << side;
  }
}

}  // namespace
}  // namespace qm73
