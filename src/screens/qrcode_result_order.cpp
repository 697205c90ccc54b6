/*
 * Checks the JSON inputs of an order and works out its bet count, price and heading.
 * parseQrcodeResultInputs fills the inputs and stops at the first refusal; the functions after it
 * look the game up again by its code and rely on finding it, so they need an order whose lottoType
 * names a game. The heading takes its price from getTotalCost, which itself multiplies by
 * getExpandedDrawCount, so the count and the price shown come from the same calculation.
 */
#include "screens/qrcode_result_order.h"

#include <algorithm>

#include "model/combination_count.h"
#include "model/draw_json.h"
#include "model/formatting.h"

namespace qm73 {
namespace {

using Refusal = std::unexpected<std::string>;

// Compares as long long before narrowing, so a value too large for int is refused instead of being
// cut down to one that fits. Both bounds are allowed values. A number written as 2.0 is a float to
// the JSON library and is refused as well.
std::expected<int, std::string> countMember(const Json& args, const char* name, int lowest, int highest) {
  const auto member = args.find(name);
  if (member == args.end() || !member->is_number_integer())
    return Refusal(std::string(name) + " must be a whole number");
  const auto value = member->get<long long>();
  if (value < lowest || value > highest)
    return Refusal(std::string(name) + " must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
  return static_cast<int>(value);
}

// An absent or null member gives no value.
std::expected<std::optional<int>, std::string> optionalCountMember(const Json& args, const char* name, int lowest,
                                                                   int highest) {
  const auto member = args.find(name);
  if (member == args.end() || member->is_null()) return std::optional<int>();
  auto value = countMember(args, name, lowest, highest);
  if (!value) return Refusal(value.error());
  return std::optional<int>(*value);
}

// Converting the list throws when a line has the wrong shape. The catch turns the JSON library's
// exceptions into a refusal, so the caller has a single way to handle failure. An empty list
// passes here.
std::expected<std::vector<Draw>, std::string> drawsMember(const Json& args) {
  const auto member = args.find("draws");
  if (member == args.end() || !member->is_array()) return Refusal("draws must be a list of lines");
  try {
    return member->get<std::vector<Draw>>();
  } catch (const nlohmann::json::exception& e) {
    return Refusal(std::string("draws holds a malformed line: ") + e.what());
  }
}

// The ways to choose pick of the line's main numbers, times its second-zone numbers. With 8 main
// numbers, a pick of 6 and 2 second-zone numbers, that is 28 * 2 = 56 bets. A line without a
// second zone multiplies by 1, but a second-zone list that is present and empty makes the result
// 0.
std::uint64_t expandedBets(const Draw& draw, long long pick) {
  const auto zone2 = draw.zone2Numbers ? draw.zone2Numbers->size() : 1;
  return combinationCount(static_cast<long long>(draw.numbers.size()), pick) * zone2;
}

}  // namespace

std::expected<QrcodeResultInputs, std::string> parseQrcodeResultInputs(const Json& args) {
  if (!args.is_object()) return Refusal("the result screen's inputs must be an object");
  QrcodeResultInputs inputs;
  const auto lottoType = args.find("lottoType");
  if (lottoType == args.end() || !lottoType->is_string()) return Refusal("lottoType must be text");
  inputs.lottoType = lottoType->get<std::string>();
  const auto* game = findGame(inputs.lottoType);
  if (!game) return Refusal("no game has the code " + inputs.lottoType);

  const auto multiperiod = countMember(args, "multiperiod", 1, 10);
  if (!multiperiod) return Refusal(multiperiod.error());
  inputs.multiperiod = *multiperiod;
  auto draws = drawsMember(args);
  if (!draws) return Refusal(draws.error());
  inputs.draws = std::move(*draws);
  const auto isSystem = args.find("isSystem");
  if (isSystem != args.end() && !isSystem->is_null() && !isSystem->is_boolean())
    return Refusal("isSystem must be true or false");
  // Absent and null both mean a plain order.
  inputs.isSystem = isSystem != args.end() && isSystem->is_boolean() && isSystem->get<bool>();

  const auto subtype = optionalCountMember(args, "subtype", 2, 4);
  if (!subtype) return Refusal(subtype.error());
  const auto multiplier = optionalCountMember(args, "multiplier", 1, 10);
  if (!multiplier) return Refusal(multiplier.error());
  inputs.subtype = *subtype;
  inputs.multiplier = *multiplier;
  if (!hasPlayType(*game) && (inputs.subtype || inputs.multiplier))
    return Refusal("game " + inputs.lottoType + " has no play type or stake multiple");
  // With this pairing ensured, later code can test subtype alone to know that both values are
  // there, as orderHeading does.
  if (inputs.subtype.has_value() != inputs.multiplier.has_value())
    return Refusal("subtype and multiplier come together");
  // Without a play type a system entry of these games has no bet size to expand by.
  if (hasPlayType(*game) && inputs.isSystem && !inputs.subtype)
    return Refusal("a system entry of game " + inputs.lottoType + " needs its subtype");
  return inputs;
}

// Sorts the numbers inside each line, in place; the lines themselves keep their order.
void sortDraws(std::vector<Draw>& draws) {
  for (auto& draw : draws) {
    std::ranges::sort(draw.numbers);
    if (draw.zone2Numbers) std::ranges::sort(*draw.zone2Numbers);
  }
}

// A plain order counts one bet per line, whatever the line holds. A system order expands each line
// by the bet size: the subtype when there is one, otherwise the game's selectCount. Two system
// lines of 7 numbers at a size of 6 give 7 + 7 = 14 bets.
std::uint64_t getExpandedDrawCount(const QrcodeResultInputs& order) {
  if (!order.isSystem) return order.draws.size();
  const long long pick = order.subtype ? *order.subtype : findGame(order.lottoType)->selectCount;
  std::uint64_t count = 0;
  for (const auto& draw : order.draws) count += expandedBets(draw, pick);
  return count;
}

// Each factor is widened to 64 bits before multiplying, so the product is not formed in int. A
// game costing 50 per bet, over 2 periods at a multiple of 3 with 14 bets, comes to 50 * 2 * 3 *
// 14 = 4200.
std::uint64_t getTotalCost(const QrcodeResultInputs& order) {
  const auto costPerDraw = static_cast<std::uint64_t>(findGame(order.lottoType)->costPerDraw);
  const auto multiple = static_cast<std::uint64_t>(order.multiplier.value_or(1));
  return costPerDraw * static_cast<std::uint64_t>(order.multiperiod) * multiple * getExpandedDrawCount(order);
}

OrderHeading orderHeading(const QrcodeResultInputs& order) {
  const std::string opening = std::string("球號(") + (order.isSystem ? "系統" : "") + " ";
  const std::string totals = std::to_string(getExpandedDrawCount(order)) + "注 " + std::to_string(order.multiperiod) +
                             "期 共" + std::to_string(getTotalCost(order));
  // Without a subtype the play type and multiple are left out: 3 plain bets for 1 period at a
  // total of 150 read "球號( 3注 1期 共150元 )".
  if (!order.subtype) return {2, opening + totals + "元 )"};
  return {4, opening + chineseNumber(*order.subtype) + "合 " + std::to_string(order.multiplier.value_or(1)) + "倍 " +
                 totals + "元)"};
}

}  // namespace qm73
