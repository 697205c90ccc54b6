#pragma once
// PackageSmartPage: a covering wheel over the operator's pool. The operator picks a pool
// on the grid; each guarantee the game offers (中a保b: if a drawn numbers lie in the pool,
// some line holds b of them) is a button showing what its wheel costs in lines, and
// pressing it lays the wheel onto the pool and opens the result screen.
//
// Inputs: {"lottoType": "649" | "638" | "539", "windowWidth": w (optional)}.
// Events: the grid's (number_grid.h), the choices' (package_choices.h), and
//   {"op": "clear"}                                " 重選 ": the whole grid
//   {"op": "selectRandom"}                         " 隨機選號 ": answers with its prompt
//   {"op": "selectRandomAlertDismiss", "value": t} the prompt's answer, as typed
//   {"op": "selectRandomZone2", "value": b}        "638": 隨機 (true) or 自選 (false)
//   {"op": "explainGuarantees"}                    the header's "保證說明": answers with
//                                                  an alert giving each guarantee in
//                                                  words for the pool, with its order
//   {"op": "package", "hit1": a, "hit2": b}        a guarantee's button, while enabled;
//                                                  "confirmed": true once a large order
//                                                  was confirmed (order_hand_over.h)
// View: {title, backHref, loading (text or null), choices, grid,
//        randomZone2 ({value, options: [{value, label}]} or null), orderLine (order_line.h:
//        the numbers picked, and why every button is off when they are), headerButton
//        ({label, op}: "保證說明"), clearLabel,
//        randomLabel, hitButtons: [{hit1, hit2, label, enabled}]}
//
// The wheel table loads on the first visit (smart_array_data.h); meanwhile the screen is
// busy, shows its loading text, and every button reads "無".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/request_workers.h"
#include "model/wheel_cover.h"
#include "model/wheel_table.h"
#include "screens/core/screen.h"
#include "screens/packages/number_grid.h"
#include "screens/packages/order_line.h"
#include "screens/packages/package_choices.h"
#include "screens/packages/smart/smart_array_data.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class PackageSmartPage final : public Screen {
 public:
  // Refused with bad-arguments for a game without smart packages or a bad windowWidth.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args,
                                                                  std::shared_ptr<SmartArrayData> smartArray,
                                                                  std::shared_ptr<OrderHandOver> orders,
                                                                  ScreenUpdater updater);

  PackageSmartPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<SmartArrayData> smartArray,
                   std::shared_ptr<OrderHandOver> orders, ScreenUpdater updater);
  ~PackageSmartPage() override;

  Json view() const override;
  // Takes the table kept from an earlier visit, or starts loading it.
  Effects start() override;
  EventResult handle(const Json& event) override;
  bool busy() const override { return loading_; }

  // The guarantees the game offers, in button order (packageButtonHitsMap).
  const std::vector<Guarantee>& offeredGuarantees() const noexcept { return guarantees_; }
  // The entry's lines for the current pool; null before the table is in or without entry.
  const std::vector<WheelLine>* getSmartArrayData(Guarantee guarantee) const;
  bool canPackage(Guarantee guarantee) const;
  std::size_t getDrawCount(Guarantee guarantee) const;
  // Why every guarantee's button is off, when they are and the table is in.
  std::optional<std::string> whyEveryButtonIsOff() const;
  // The openResult effect for the wheel laid onto the pool; nothing while this screen's
  // last order is open.
  EventResult packageSmart(Guarantee guarantee, bool confirmed = false);
  // Main numbers toggle without limit; the second zone holds at most one number.
  NumberCellState changeSelection(const NumberCellState& current, std::size_t index, bool zone2);
  // The prompt's answer: the count of numbers to pick at random, or a toast saying why not.
  Effects selectRandomAlertDismiss(const Json& value);

  bool randomZone2() const noexcept { return randomZone2_; }
  const NumberGridComponent& numberGrid() const noexcept { return numberGrid_; }

 private:
  PickedNumbers pickedNumbers() const;
  // "638" in 自選 with no second-zone number picked: no button can package.
  bool lacksZone2Pick() const;
  OrderTotals orderTotalsOf(Guarantee guarantee) const;
  // The wheel of that guarantee laid on the pool, drawn now.
  Order smartOrder(Guarantee guarantee) const;
  Effects explainGuarantees() const;
  Effects receiveSmartArrayData(std::expected<std::shared_ptr<const WheelTable>, std::string> loaded);
  std::expected<void, BridgeError> selectRandomZone2(const Json& event);
  EventResult packageClicked(const Json& event);
  Json hitButtonsView() const;
  Json randomZone2View() const;

  LottoType lottoType_;
  const GameSpec& game_;
  std::vector<Guarantee> guarantees_;
  PackageChoices choices_;
  NumberGridComponent numberGrid_;
  bool randomZone2_ = false;
  std::shared_ptr<SmartArrayData> smartArray_;
  std::shared_ptr<const WheelTable> smartArrayData_;
  bool loading_ = false;
  OrderSender orders_;  // one order at a time
  ScreenUpdater updater_;
  RequestWorkers loader_;  // last: stopped and joined before the rest goes
};

}  // namespace qm73
