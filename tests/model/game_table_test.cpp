/*
 * Compares the table of games with a second copy written out here, so a changed price, limit or
 * order in the table has to be repeated in this test.
 */
#include "model/game_table.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(GameTable, HoldsTheFiveGamesInSelectorOrder) {
  struct Row {
    const char* code;
    const char* name;
    int numbers, select, systemMax, cost;
  };
  const Row expected[] = {
      {"649", "大樂透", 49, 6, 16, 50},     {"638", "威力彩", 38, 6, 16, 100},    {"539", "今彩539", 39, 5, 16, 50},
      {"6492", "49樂合彩", 49, -1, 10, 25}, {"5392", "39樂合彩", 39, -1, 10, 25},
  };
  // Must stop the test on a mismatch, because the loop indexes both tables by the same i.
  ASSERT_EQ(LOTTO_CONSTANTS.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& row = expected[i];
    EXPECT_EQ(LOTTO_CONSTANTS[i].lottoType, row.code);
    const GameSpec* game = findGame(row.code);
    ASSERT_NE(game, nullptr) << row.code;
    EXPECT_EQ(game->name, row.name) << row.code;
    EXPECT_EQ(game->numbersCount, row.numbers) << row.code;
    EXPECT_EQ(game->selectCount, row.select) << row.code;
    EXPECT_EQ(game->systemMaxSelectCount, row.systemMax) << row.code;
    EXPECT_EQ(game->costPerDraw, row.cost) << row.code;
    // A select count of -1 marks the games with a play type; the others have a fixed count.
    EXPECT_EQ(hasPlayType(*game), row.select == -1) << row.code;
  }
  EXPECT_EQ(ZONE2_COUNT, 8);
}

TEST(GameTable, UnknownCodesFindNothing) {
  // Codes must match whole: a prefix, an extra digit or a trailing blank finds nothing.
  for (const char* code : {"", "64", "6490", "649 ", "abc"}) EXPECT_EQ(findGame(code), nullptr) << code;
}

}  // namespace
}  // namespace qm73
