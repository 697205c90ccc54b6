/*
 * Decides whether an order may be issued, sorts its lines, and works out the bets, price and
 * heading text. checkOrder goes from the order as a whole down to its lines and returns the first
 * refusal it meets. The totals follow one path: orderTotals captures the bet count, orderPrice
 * multiplies it out, and the texts are worded from both. orderPrice dereferences the game it looks
 * up, so the lottoType must already be known to exist.
 */
#include "screens/result/qrcode_result_order.h"

#include <algorithm>

#include "model/combination_count.h"
#include "model/formatting.h"

namespace qm73 {
namespace {

using Refusal = std::unexpected<std::string>;

std::string lineName(std::size_t index) { return "第" + std::to_string(index + 1) + "注"; }

// Each number within 1..highest and none twice.
std::expected<void, std::string> checkNumbers(const std::vector<int>& numbers, int highest, const std::string& what) {
  // Sorting a copy brings the extremes to the ends and equal numbers side by side, while the line
  // keeps its order: {7, 3, 7} is checked as {3, 7, 7}.
  std::vector<int> sorted = numbers;
  std::ranges::sort(sorted);
  // An empty list passes, since front() and back() need an element; checkLine tests the counts
  // itself.
  if (!sorted.empty() && (sorted.front() < 1 || sorted.back() > highest))
    return Refusal(what + "須在1到" + std::to_string(highest) + "之間");
  if (std::ranges::adjacent_find(sorted) != sorted.end()) return Refusal(what + "重複");
  return {};
}

std::expected<void, std::string> checkLine(const Draw& draw, std::size_t index, const Order& order,
                                           const GameSpec& game) {
  const auto name = lineName(index);
  const auto size = static_cast<int>(draw.numbers.size());
  // A play type replaces the game's own pick: with subtype 3 a simple line needs exactly 3
  // numbers, a system line from 3 up to systemMaxSelectCount.
  const int pick = order.subtype.value_or(game.selectCount);
  if (order.isSystem ? (size < pick || size > game.systemMaxSelectCount) : size != pick)
    return Refusal(name + "的號碼數量不符");
  if (auto checked = checkNumbers(draw.numbers, game.numbersCount, name + "的號碼"); !checked) return checked;
  const bool secondZone = order.lottoType == "638";
  if (!secondZone) {
    if (draw.zone2Numbers) return Refusal(name + "不應有第二區號碼");
    return {};
  }
  if (!draw.zone2Numbers || draw.zone2Numbers->empty()) return Refusal(name + "缺少第二區號碼");
  // A system line may hold several second-zone numbers, because each one multiplies its bets in
  // expandedBets.
  if (!order.isSystem && draw.zone2Numbers->size() != 1) return Refusal(name + "的第二區號碼數量不符");
  return checkNumbers(*draw.zone2Numbers, ZONE2_COUNT, name + "的第二區號碼");
}

std::expected<void, std::string> checkPlayType(const Order& order, const GameSpec& game) {
  if (!hasPlayType(game)) {
    if (order.subtype || order.multiplier) return Refusal(std::string(game.name) + "沒有玩法與倍數");
    return {};
  }
  if (!order.subtype || *order.subtype < 2 || *order.subtype > 4) return Refusal("請選擇二合、三合或四合");
  if (!order.multiplier || *order.multiplier < 1 || *order.multiplier > 10) return Refusal("倍數須為1到10倍");
  return {};
}

// 8 numbers with a pick of 6 and 2 second-zone numbers give 28 x 2 = 56 bets; without a second
// zone the factor is 1, which leaves the combinations as they are.
std::uint64_t expandedBets(const Draw& draw, long long pick) {
  const auto zone2 = draw.zone2Numbers ? draw.zone2Numbers->size() : 1;
  return combinationCount(static_cast<long long>(draw.numbers.size()), pick) * zone2;
}

}  // namespace

std::expected<void, std::string> checkOrder(const Order& order) {
  const GameSpec* game = findGame(order.lottoType);
  if (!game) return Refusal("沒有這個彩種");
  if (order.multiperiod < 1 || order.multiperiod > 10) return Refusal("期數須為1到10期");
  // This comes before the lines because checkLine uses the subtype as the bet size.
  if (auto checked = checkPlayType(order, *game); !checked) return checked;
  if (order.draws.empty()) return Refusal("沒有任何投注號碼");
  for (std::size_t index = 0; index < order.draws.size(); ++index) {
    if (auto checked = checkLine(order.draws[index], index, order, *game); !checked) return checked;
  }
  return {};
}

std::string orderRefusal(const std::string& reason) { return "無法產生QR Code: " + reason; }

void sortDraws(std::vector<Draw>& draws) {
  for (auto& draw : draws) {
    std::ranges::sort(draw.numbers);
    if (draw.zone2Numbers) std::ranges::sort(*draw.zone2Numbers);
  }
}

std::uint64_t getExpandedDrawCount(const Order& order) {
  // A simple line is one bet, so no combinations are counted.
  if (!order.isSystem) return order.draws.size();
  const long long pick = order.subtype ? *order.subtype : findGame(order.lottoType)->selectCount;
  std::uint64_t count = 0;
  for (const auto& draw : order.draws) count += expandedBets(draw, pick);
  return count;
}

std::uint64_t getTotalCost(const Order& order) { return orderPrice(orderTotals(order)); }

OrderTotals orderTotals(const Order& order) {
  return {.lottoType = order.lottoType,
          .bets = getExpandedDrawCount(order),
          .multiperiod = order.multiperiod,
          .subtype = order.subtype,
          .multiplier = order.multiplier};
}

std::uint64_t orderPrice(const OrderTotals& totals) {
  // The factors are widened before they are multiplied, so the product is formed in 64 bits. At a
  // cost of 25, 10 bets at 3 times the stake for 1 period come to 750.
  const auto costPerDraw = static_cast<std::uint64_t>(findGame(totals.lottoType)->costPerDraw);
  const auto multiple = static_cast<std::uint64_t>(totals.multiplier.value_or(1));
  return costPerDraw * static_cast<std::uint64_t>(totals.multiperiod) * multiple * totals.bets;
}

namespace {

std::string playTypeText(const OrderTotals& totals) {
  // The subtype is dereferenced unchecked; both callers test it first.
  return chineseNumber(*totals.subtype) + "合 " + std::to_string(totals.multiplier.value_or(1)) + "倍 ";
}

std::string betsAndPrice(const OrderTotals& totals) {
  return std::to_string(totals.bets) + "注 " + std::to_string(totals.multiperiod) + "期 共" +
         std::to_string(orderPrice(totals));
}

}  // namespace

std::string orderTotalsText(const OrderTotals& totals) {
  return (totals.subtype ? playTypeText(totals) : "") + betsAndPrice(totals) + "元";
}

OrderHeading orderHeading(const Order& order) {
  const auto totals = orderTotals(order);
  const std::string opening = std::string("球號(") + (order.isSystem ? "系統" : "") + " ";
  // The two forms differ in level and also in spacing: only the one without a play type has a
  // space before the closing bracket.
  if (!totals.subtype) return {2, opening + betsAndPrice(totals) + "元 )"};
  return {4, opening + playTypeText(totals) + betsAndPrice(totals) + "元)"};
}

}  // namespace qm73
