#pragma once
// PackageLimitPage: the limit package, in two modes. 限定金額包牌 spends a budget on as many
// distinct random lines from the picked numbers as it buys, optionally with 主支 numbers
// on every line; 輪轉號碼 keeps the picked numbers on every line and deals all the other
// numbers of the game out over the lines.
//
// Inputs: {"lottoType": "649" | "638" | "539", "windowWidth": w (optional)}.
// Events: the grid's (number_grid.h), a typed number's (typed_number.h), the amount's (package_limit_amounts.h), "多期"
// as package_choices.h has it, and
//   {"op": "packageAllModeChanged", "value": bool}            true: 輪轉號碼
//   {"op": "useRequiredNumbersChanged", "value": bool}        "啟用主支", amount mode only
//   {"op": "selectingRequiredNumbersChanged", "value": bool}  true: 主支, false: 非主支
//   {"op": "clear"}     " 重選 "
//   {"op": "package"}   " 包牌 ", only while canPackage(); "confirmed": true once a large
//                       order was confirmed (order_hand_over.h)
// View: {title, backHref, mode: segment, packageLimit: chooser or null, useRequiredNumbers:
//        {label, checked} or null, multiperiod: chooser, requiredSegment: segment or null,
//        grid, orderLine (order_line.h), clearLabel, packageLabel, packageEnabled}
// with segment = {value, options: [{value, label}]} and chooser as package_choices.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/core/screen.h"
#include "screens/packages/limit/package_limit_amounts.h"
#include "screens/packages/number_grid.h"
#include "screens/packages/order_line.h"
#include "screens/packages/package_choices.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class PackageLimitPage final : public Screen {
 public:
  // Refused with bad-arguments when lottoType names no game of fixed bet size or
  // windowWidth is no width.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args,
                                                                  std::shared_ptr<OrderHandOver> orders);

  PackageLimitPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  bool useRequiredNumbers() const noexcept { return useRequiredNumbers_; }
  bool selectingRequiredNumbers() const noexcept { return selectingRequiredNumbers_; }
  const PackageLimitAmounts& amounts() const noexcept { return amounts_; }
  int multiperiod() const noexcept { return choices_.multiperiod(); }
  const NumberGridComponent& numberGrid() const noexcept { return numberGrid_; }

  // The lines the budget buys: floor(budget / (price x periods)); none while the custom
  // amount's prompt is open.
  std::uint64_t getResultDrawCount() const;
  // 主支 (group 0) and 非主支 (group 1) numbers, ascending.
  std::vector<int> getRequiredNumbers() const { return numberGrid_.getGroupSelectedNumbers(0); }
  std::vector<int> getOptionalNumbers() const { return numberGrid_.getGroupSelectedNumbers(1); }
  // The numbers each line draws beside the 主支 numbers.
  int getChooseCount() const;

  // The grid's rule. Second-zone balls toggle; a selected ball is unselected; an
  // unselected ball is selected with the group of what is being picked, except that
  // fixed numbers (輪轉號碼's picks, or 主支) stop one short of a line: that click is
  // ignored with a toast.
  NumberCellState changeSelection(const NumberCellState& current, std::size_t index, bool zone2);
  // The lines 包牌 would make: in 輪轉號碼 mode as many as deal every other number out,
  // otherwise getResultDrawCount().
  std::uint64_t getLineCount() const;
  // Why 包牌 is off. In 輪轉號碼 mode it needs a pick; otherwise numbers, a second-zone
  // number for "638", a budget of at least one line, a number beside the 主支, and enough
  // numbers for that many distinct lines.
  std::optional<std::string> whyPackageOff() const;
  bool canPackage() const { return !whyPackageOff(); }
  // The order 包牌 would make now, or why it is off.
  OrderPreview orderPreview() const;
  // The openResult effect for the generated lines; nothing while this screen's last order
  // is open.
  EventResult package(bool confirmed = false);

 private:
  // The lines of the mode chosen, drawn now.
  std::expected<Order, BridgeError> limitOrder() const;
  EventResult multiperiodChanged(const Json& event);
  EventResult changeMode(const Json& event);
  EventResult handleAmountModeOnly(const Json& event);
  Effects takePendingEffects();

  LottoType lottoType_;
  const GameSpec& game_;
  bool packageAllMode_ = false;
  PackageLimitAmounts amounts_;
  PackageChoices choices_;
  bool useRequiredNumbers_ = false;
  bool selectingRequiredNumbers_ = true;
  NumberGridComponent numberGrid_;
  OrderSender orders_;  // one order at a time
  // What the grid's rule had to say during the click being handled.
  Effects pendingEffects_ = Effects::array();
};

}  // namespace qm73
