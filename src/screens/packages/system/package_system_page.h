#pragma once
// PackageSystemPage: one system entry. The operator picks more numbers than a line holds
// and the whole pick is issued as one line that stands for every bet of the right size
// drawn from it; the result screen counts and prices the bets.
//
// Inputs: {"lottoType": "649", "windowWidth": w (optional)}.
// Events: the grid's (number_grid.h), the choices' (package_choices.h), and
//   {"op": "clear"}     " 重選 "
//   {"op": "package"}   " 包牌 ", only while canPackage(); "confirmed": true once a large
//                       order was confirmed (order_hand_over.h)
// View: {title, backHref, choices, grid, orderLine (order_line.h), clearLabel, packageLabel,
//        packageEnabled}

#include <memory>
#include <optional>
#include <string>

#include "screens/core/screen.h"
#include "screens/packages/number_grid.h"
#include "screens/packages/order_line.h"
#include "screens/packages/package_choices.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class PackageSystemPage final : public Screen {
 public:
  // Refused with bad-arguments when lottoType names no game or windowWidth is no width.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args,
                                                                  std::shared_ptr<OrderHandOver> orders);

  PackageSystemPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  bool hasSubtype() const noexcept { return choices_.hasSubtype(); }
  // The fewest main numbers that make a system: one more than a bet holds.
  int getMinSelection() const;
  // The grid's rule: a selected ball is unselected; an unselected second-zone ball is
  // selected; an unselected main ball is selected only below systemMaxSelectCount.
  NumberCellState changeSelection(const NumberCellState& current, std::size_t index, bool zone2) const;
  // Why 包牌 is off: too few main numbers, or on "638" too few second-zone numbers.
  std::optional<std::string> whyPackageOff() const;
  bool canPackage() const { return !whyPackageOff(); }
  // The order 包牌 would make now, or why it is off.
  OrderPreview orderPreview() const;
  // The openResult effect for the one system line of the selection; nothing while this
  // screen's last order is open.
  EventResult packageSystem(bool confirmed = false);

  const NumberGridComponent& numberGrid() const noexcept { return numberGrid_; }
  const PackageChoices& choices() const noexcept { return choices_; }

 private:
  Order systemOrder() const;

  LottoType lottoType_;
  const GameSpec& game_;
  PackageChoices choices_;
  NumberGridComponent numberGrid_;
  OrderSender orders_;  // one order at a time
};

}  // namespace qm73
