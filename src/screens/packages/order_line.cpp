/*
 * Builds the summary text of a package screen: pickedOn counts the balls on the grid, and the
 * orderLine functions join that count to the order's totals or to the reason there is no order.
 */
#include "screens/packages/order_line.h"

namespace qm73 {
namespace {

constexpr const char* kSeparator = " · ";

std::string pickedText(const PickedNumbers& picked) {
  std::string text = "已選 " + std::to_string(picked.main) + " 個號碼";
  if (picked.zone2) text += "，第二區 " + std::to_string(*picked.zone2) + " 個";
  return text;
}

}  // namespace

PickedNumbers pickedOn(const NumberGridComponent& grid, const LottoType& lottoType) {
  PickedNumbers picked{.main = grid.getSelectedNumbersCount(), .zone2 = std::nullopt};
  // Set even when the count is 0, so a "638" line states that no second-zone number is picked.
  if (lottoType == "638") picked.zone2 = grid.getSelectedNumbersZone2Count();
  return picked;
}

Json orderLine(const PickedNumbers& picked, const OrderPreview& preview) {
  const std::string rest = preview ? orderTotalsText(*preview) : preview.error();
  return {{"text", pickedText(picked) + kSeparator + rest}, {"ready", preview.has_value()}};
}

Json orderLine(const PickedNumbers& picked, const std::optional<std::string>& whyOff) {
  return {{"text", pickedText(picked) + (whyOff ? kSeparator + *whyOff : "")}, {"ready", !whyOff}};
}

}  // namespace qm73
