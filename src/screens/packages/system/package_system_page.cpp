/*
 * Sends the whole pool of picked numbers as a single system order. Grid clicks pass through
 * changeSelection, which holds the upper limit, while whyPackageOff holds the lower one and words
 * the reason. The order line and the order itself are both built from systemOrder, so the totals
 * shown belong to the order that would be sent. Nothing is loaded, so the page is ready once
 * constructed.
 */
#include "screens/packages/system/package_system_page.h"

#include "bridge/arguments.h"
#include "screens/core/package_tiles.h"
#include "screens/packages/package_screen_events.h"
#include "screens/packages/package_screen_inputs.h"

namespace qm73 {

std::expected<std::unique_ptr<Screen>, BridgeError> PackageSystemPage::open(const Json& args,
                                                                            std::shared_ptr<OrderHandOver> orders) {
  const auto inputs = readPackageScreenInputs(args);
  if (!inputs) return std::unexpected(inputs.error());
  return std::make_unique<PackageSystemPage>(inputs->lottoType, inputs->windowWidth, std::move(orders));
}

// The lottoType must name a known game, since findGame is dereferenced; open() has checked that.
PackageSystemPage::PackageSystemPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders)
    : lottoType_(lottoType),
      game_(*findGame(lottoType)),
      choices_(game_),
      numberGrid_(
          lottoType,
          [this](const NumberCellState& current, std::size_t index, bool zone2) {
            return changeSelection(current, index, zone2);
          },
          windowWidth),
      orders_(std::move(orders)) {}

// A system bet needs one number more than a plain bet: with 三合 chosen that is 4, and in a game
// that selects 6 it is 7.
int PackageSystemPage::getMinSelection() const { return (hasSubtype() ? choices_.subtype() : game_.selectCount) + 1; }

NumberCellState PackageSystemPage::changeSelection(const NumberCellState& current, std::size_t, bool zone2) const {
  // Tested before the limit, so a full pool can still be reduced.
  if (current.selected) return {};
  // At the limit a click on a further number does nothing, without a word.
  const bool full = numberGrid_.getSelectedNumbersCount() >= static_cast<std::size_t>(game_.systemMaxSelectCount);
  // The limit counts main numbers only; a second-zone number can be added even when the main pool
  // is full.
  return {.selected = zone2 || !full, .group = std::nullopt};
}

std::optional<std::string> PackageSystemPage::whyPackageOff() const {
  const auto main = numberGrid_.getSelectedNumbersCount();
  if (lottoType_ != "638") {
    const int least = getMinSelection();
    if (main < static_cast<std::size_t>(least)) return "至少需選" + std::to_string(least) + "個號碼";
    return std::nullopt;
  }
  // 7 to 16 main numbers with any second zone, or exactly 6 with at least two.
  const auto zone2 = numberGrid_.getSelectedNumbersZone2Count();
  // 6 main numbers with 1 in the second zone are refused, while 6 with 2 or 7 with 1 pass. The
  // upper limit is not tested here but kept by changeSelection.
  if (main < 6) return "至少需選6個號碼";
  if (zone2 == 0) return kNoZone2Picked;
  if (main == 6 && zone2 < 2) return "選6個號碼時，第二區至少需選2個號碼";
  return std::nullopt;
}

// The unexpected side carries the operator's reason, not a bridge error.
OrderPreview PackageSystemPage::orderPreview() const {
  if (const auto off = whyPackageOff()) return std::unexpected(*off);
  return orderTotals(systemOrder());
}

Order PackageSystemPage::systemOrder() const {
  return {.lottoType = lottoType_,
          .multiperiod = choices_.multiperiod(),
          .draws = {Draw{.numbers = numberGrid_.getSelectedNumbers(),
                         .zone2Numbers = numberGrid_.getSelectedNumbersZone2(),
                         .drawNo = std::nullopt}},
          .isSystem = true,
          .subtype = choices_.orderSubtype(),
          .multiplier = choices_.orderMultiplier()};
}

EventResult PackageSystemPage::packageSystem(bool confirmed) {
  if (!canPackage()) return std::unexpected(BridgeError{error_code::kBadArguments, "包牌 is disabled"});
  auto order = systemOrder();
  // The callback captures the local order by reference and moves it out, so it may run only once
  // and only before send returns.
  return orders_.send(orderTotals(order), {.confirmed = confirmed, .answer = {{"op", "package"}}},
                      tileName("packagesystem"), [&] { return std::move(order); });
}

Json PackageSystemPage::view() const {
  return {{"title", "系統投注-" + std::string(game_.name)},
          {"backHref", "/home"},
          {"choices", choices_.view()},
          {"grid", numberGrid_.view()},
          {"orderLine", orderLine(pickedOn(numberGrid_, lottoType_), orderPreview())},
          {"clearLabel", " 重選 "},
          {"packageLabel", " 包牌 "},
          {"packageEnabled", canPackage()}};
}

// The op package is the only one this page adds to the shared events.
EventResult PackageSystemPage::handle(const Json& event) {
  if (auto handled = handlePackageScreenEvent(numberGrid_, choices_, event)) return std::move(*handled);
  if (event.at("op").get<std::string>() == "package") return packageSystem(argumentOr(event, "confirmed", false));
  return std::unexpected(unknownEvent(event));
}

}  // namespace qm73
