#pragma once
// What a package method hands the QR result screen, and the totals its heading shows.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "model/draw.h"
#include "model/game_table.h"

namespace qm73 {

struct Order {
  LottoType lottoType;
  int multiperiod = 1;  // consecutive draws, 1..10
  std::vector<Draw> draws;
  bool isSystem = false;          // every line counts as the bets it expands to
  std::optional<int> subtype;     // "6492" and "5392" only: 2, 3 or 4 numbers per bet
  std::optional<int> multiplier;  // "6492" and "5392" only: the stake multiple, 1..10
};

// Whether the result screen may issue the order, or the reason it may not, in the
// operator's words: a game that does not exist, periods outside 1..10, no lines, a play
// type or multiple where the game has none (or missing where it needs them), a number
// outside its zone, a number twice on a line, a simple line not of the bet size, a system
// line smaller than the bet size or larger than the game allows, a "638" line without
// its second zone (a simple line holds exactly one), or a second zone on any other game.
std::expected<void, std::string> checkOrder(const Order& order);

// The text of the "錯誤" alert for an order the result screen refuses.
std::string orderRefusal(const std::string& reason);

// Each line's numbers, and its second-zone numbers, in ascending order, in place.
void sortDraws(std::vector<Draw>& draws);

// The line count of the heading: the lines, or for a system order the bets they expand
// to, C(numbers, k) times the second-zone numbers (k the play type or the game's pick).
std::uint64_t getExpandedDrawCount(const Order& order);

// costPerDraw x multiperiod x (multiplier or 1) x getExpandedDrawCount.
std::uint64_t getTotalCost(const Order& order);

// What an order comes to, before or after it is made: its bets, periods, and the play
// type and multiple where the game has them.
struct OrderTotals {
  LottoType lottoType;
  std::uint64_t bets = 0;
  int multiperiod = 1;
  std::optional<int> subtype;
  std::optional<int> multiplier;
};

OrderTotals orderTotals(const Order& order);

// costPerDraw x multiperiod x (multiplier or 1) x bets.
std::uint64_t orderPrice(const OrderTotals& totals);

// The totals as the result heading words them: "7注 1期 共350元", or with a play type
// "三合 3倍 10注 1期 共750元".
std::string orderTotalsText(const OrderTotals& totals);

struct OrderHeading {
  int level;  // 2 without a play type, 4 with one
  std::string text;
};

// "球號(系統 28注 2期 共2800元 )", or with a play type "球號( 三合 3倍 10注 1期 共750元)".
OrderHeading orderHeading(const Order& order);

}  // namespace qm73
