/*
 * Turns keyed text into the click event that a tap on the ball would send, and passes it to the
 * caller's click function, so that one selection rule answers both. Parsing goes from the zone
 * prefix to the digits to the length of the grid's own number lists, and text that fails at one of
 * these steps becomes a toast.
 */
#include "screens/packages/typed_number.h"

namespace qm73 {
namespace {

constexpr std::size_t kMostDigits = 2;

bool isZone2Prefix(char c) { return c == 'z' || c == 'Z'; }

// The digits' number, or none unless they are one or two digits.
std::optional<int> digitsValue(std::string_view digits) {
  // The cap on length also bounds the value at 99, so the sum below cannot overflow.
  if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
  int value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value;
}

std::string outOfRange(const char* zone, int highest) {
  return std::string(zone) + "號碼須在1到" + std::to_string(highest) + "之間";
}

}  // namespace

std::expected<Json, std::string> typedNumberClick(const NumberGridComponent& grid, std::string_view typed) {
  const bool zone2 = !typed.empty() && isZone2Prefix(typed.front());
  if (zone2) typed.remove_prefix(1);
  const auto number = digitsValue(typed);
  if (!number) return std::unexpected("請輸入1到2位數字的號碼");
  // This comes before the range check because an empty second zone would otherwise give a toast
  // with the range 1 to 0.
  if (zone2 && (grid.numbersZone2.empty() || !grid.showZone2)) return std::unexpected("沒有可選的第二區號碼");
  const auto highest = static_cast<int>(zone2 ? grid.numbersZone2.size() : grid.numbers.size());
  if (*number < 1 || *number > highest) return std::unexpected(outOfRange(zone2 ? "第二區" : "", highest));
  // The index counts from zero: "07" gives index 6, and "z3" gives index 2 with zone2 true.
  return Json{{"op", "clickNumber"}, {"index", *number - 1}, {"zone2", zone2}};
}

std::optional<EventResult> handleTypedNumber(const NumberGridComponent& grid, const Json& event,
                                             const std::function<EventResult(const Json&)>& click) {
  if (event.at("op").get<std::string>() != "typeNumber") return std::nullopt;
  const auto typed = event.find("typed");
  if (typed == event.end() || !typed->is_string()) {
    return std::unexpected(BridgeError{error_code::kBadArguments, "typeNumber carries the typed text"});
  }
  const auto clicked = typedNumberClick(grid, typed->get<std::string>());
  if (!clicked) return Effects::array({effect::toast(clicked.error())});
  return click(*clicked);
}

}  // namespace qm73
