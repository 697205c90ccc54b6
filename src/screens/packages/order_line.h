#pragma once
// The line over a package screen's footer, so that the operator sees what 包牌 would send
// before anything is sent: the numbers picked, then the order's totals in the result
// heading's words, or why 包牌 is off.
//   "已選 7 個號碼 · 7注 1期 共350元"
//   "已選 7 個號碼，第二區 2 個 · 14注 1期 共1400元"
//   "已選 5 個號碼 · 至少需選7個號碼"
//
// View: {text, ready}; ready: 包牌 would make the order the line names.

#include <cstddef>
#include <expected>
#include <optional>
#include <string>

#include "bridge/json.h"
#include "screens/packages/number_grid.h"
#include "screens/result/qrcode_result_order.h"

namespace qm73 {

struct PickedNumbers {
  std::size_t main = 0;
  std::optional<std::size_t> zone2;  // "638" only
};

// The numbers picked on a screen's grid.
PickedNumbers pickedOn(const NumberGridComponent& grid, const LottoType& lottoType);

// What 包牌 would make now, or why it is off, in the operator's words.
using OrderPreview = std::expected<OrderTotals, std::string>;

Json orderLine(const PickedNumbers& picked, const OrderPreview& preview);

// For a screen whose buttons each make another order (the smart screen): the numbers
// picked, and why every button is off, when they are.
Json orderLine(const PickedNumbers& picked, const std::optional<std::string>& whyOff);

// The reason a "638" order without a second-zone number is refused.
inline constexpr const char* kNoZone2Picked = "請選擇第二區號碼";

}  // namespace qm73
