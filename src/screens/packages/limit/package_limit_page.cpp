/*
 * Turns picked balls into an order, made of either the lines a budget pays for or a rotation
 * around fixed numbers. handle offers an event to the typed-number helper, then to the grid, then
 * to the page's own operations, and leaves the rest to handleAmountModeOnly. A grid click comes
 * back into the page through changeSelection, whose toasts wait in pendingEffects_ until handle
 * takes them. The order line, the button and package all rest on whyPackageOff, so they follow the
 * same checks. The lines themselves are generated only in limitOrder.
 */
#include "screens/packages/limit/package_limit_page.h"

#include <functional>
#include <utility>

#include "bridge/arguments.h"
#include "model/combination_count.h"
#include "model/limit_package.h"
#include "screens/core/package_tiles.h"
#include "screens/packages/package_screen_inputs.h"
#include "screens/packages/typed_number.h"

namespace qm73 {
namespace {

constexpr const char* kTooManyFixedNumbers = "主支號碼數量須小於開獎球號數量";

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

// Only a JSON boolean passes; 1 or "true" is refused before any mode is changed or any pick
// cleared.
std::expected<bool, BridgeError> readSwitch(const Json& event) {
  const auto value = event.find("value");
  if (value == event.end() || !value->is_boolean()) {
    return std::unexpected(refused(event.at("op").get<std::string>() + " carries true or false"));
  }
  return value->get<bool>();
}

Json option(bool value, const char* label) { return {{"value", value}, {"label", label}}; }

Json segment(bool value, Json first, Json second) {
  return {{"value", value}, {"options", Json::array({std::move(first), std::move(second)})}};
}

}  // namespace

// findGame's result is dereferenced here and in the constructor, so the lottery type has to pass
// readPackageScreenInputs first. Games with a play type are turned away, which is why the page can
// leave an order's subtype and multiplier empty.
std::expected<std::unique_ptr<Screen>, BridgeError> PackageLimitPage::open(const Json& args,
                                                                           std::shared_ptr<OrderHandOver> orders) {
  const auto inputs = readPackageScreenInputs(args);
  if (!inputs) return std::unexpected(inputs.error());
  if (hasPlayType(*findGame(inputs->lottoType))) {
    return std::unexpected(refused("the limit package sells no " + inputs->lottoType));
  }
  return std::make_unique<PackageLimitPage>(inputs->lottoType, inputs->windowWidth, std::move(orders));
}

// The grid's rule is bound to this, so the page must stay at one address while the grid can call
// it; open builds it on the heap. game_ has to be declared before amounts_ and choices_, which are
// built from it.
PackageLimitPage::PackageLimitPage(const LottoType& lottoType, int windowWidth, std::shared_ptr<OrderHandOver> orders)
    : lottoType_(lottoType),
      game_(*findGame(lottoType)),
      amounts_(lottoType, game_),
      choices_(game_),
      numberGrid_(lottoType, std::bind_front(&PackageLimitPage::changeSelection, this), windowWidth),
      orders_(std::move(orders)) {}

// Integer division drops the rest of the budget: at 50 a line, 1000 over 3 periods gives 1000 /
// 150 = 6 lines. An open prompt (-1) gives 0, which whyPackageOff treats as no order.
std::uint64_t PackageLimitPage::getResultDrawCount() const {
  const auto budget = amounts_.packageLimit();
  if (budget <= 0) return 0;
  return static_cast<std::uint64_t>(budget / (game_.costPerDraw * choices_.multiperiod()));
}

// Group 0 is filled only while 主支 are in use, so without them this is the whole line. With 6
// numbers a line and 2 主支 it gives 4; the limit in changeSelection keeps it at 1 or more.
int PackageLimitPage::getChooseCount() const {
  return game_.selectCount - static_cast<int>(numberGrid_.getGroupSelectedNumbersCount(0));
}

// Called from the grid's click methods, which store whatever is returned, so returning current is
// how a click is refused.
NumberCellState PackageLimitPage::changeSelection(const NumberCellState& current, std::size_t, bool zone2) {
  if (zone2) return {.selected = !current.selected, .group = std::nullopt};
  if (current.selected) return {};
  const auto mostFixed = static_cast<std::size_t>(game_.selectCount - 1);
  // selectingRequiredNumbers_ keeps its value while 主支 are off or 輪轉號碼 is shown, so it counts only
  // together with the other two flags.
  const bool pickingRequired = !packageAllMode_ && useRequiredNumbers_ && selectingRequiredNumbers_;
  const auto fixed =
      packageAllMode_ ? numberGrid_.getSelectedNumbersCount() : numberGrid_.getGroupSelectedNumbersCount(0);
  // At least one place in a line must stay open: with 6 numbers a line the 5th fixed number is
  // accepted (4 < 5) and the 6th refused (5 >= 5). The toast is queued because the rule can return
  // nothing but a cell state.
  if ((packageAllMode_ || pickingRequired) && fixed >= mostFixed) {
    pendingEffects_.push_back(effect::toast(kTooManyFixedNumbers));
    return current;
  }
  if (packageAllMode_ || !useRequiredNumbers_) return {.selected = true, .group = std::nullopt};
  return {.selected = true, .group = pickingRequired ? 0 : 1};
}

std::uint64_t PackageLimitPage::getLineCount() const {
  if (!packageAllMode_) return getResultDrawCount();
  return rotationLineCount(game_.numbersCount, game_.selectCount, numberGrid_.getSelectedNumbersCount());
}

// The first failing check supplies the reason the operator reads, so the order runs from missing
// picks to the budget and then to the number of combinations.
std::optional<std::string> PackageLimitPage::whyPackageOff() const {
  if (packageAllMode_) {
    if (numberGrid_.getSelectedNumbersCount() == 0) return "請選擇每注都要的號碼";
    return std::nullopt;
  }
  if (numberGrid_.getSelectedNumbersCount() == 0) return "請選擇號碼";
  if (lottoType_ == "638" && numberGrid_.getSelectedNumbersZone2Count() == 0) return kNoZone2Picked;
  if (amounts_.packageLimit() <= 0) return "請輸入包牌金額";
  // A budget too small for the periods buys nothing, and an empty order is no order.
  const auto lines = getResultDrawCount();
  if (lines == 0) return "包牌金額不足投注" + std::to_string(choices_.multiperiod()) + "期";
  // With 主支 in use only group 1 can vary from line to line, so the 主支 do not count towards the
  // pool.
  const auto pool =
      useRequiredNumbers_ ? numberGrid_.getGroupSelectedNumbersCount(1) : numberGrid_.getSelectedNumbersCount();
  if (pool == 0) return "請選擇非主支號碼";
  // With 6 numbers a line, 2 主支 and 5 others there are C(5, 4) = 5 distinct lines, so a budget
  // that buys 6 is turned down here, before genPackageLimit is asked for more lines than exist.
  if (binomial(static_cast<long long>(pool), getChooseCount()) < lines) {
    return "號碼不足，組不成" + std::to_string(lines) + "注不同的號碼";
  }
  return std::nullopt;
}

OrderPreview PackageLimitPage::orderPreview() const {
  if (const auto off = whyPackageOff()) return std::unexpected(*off);
  return OrderTotals{.lottoType = lottoType_,
                     .bets = getLineCount(),
                     .multiperiod = choices_.multiperiod(),
                     .subtype = std::nullopt,
                     .multiplier = std::nullopt};
}

EventResult PackageLimitPage::package(bool confirmed) {
  // This test is also what allows orderPreview to be dereferenced below, since both depend on
  // whyPackageOff.
  if (!canPackage()) return std::unexpected(refused("包牌 is disabled"));
  // Asked before the lines are drawn: the largest budget draws thousands.
  return orders_.send(*orderPreview(), {.confirmed = confirmed, .answer = {{"op", "package"}}},
                      tileName("packagelimit"), [this] { return limitOrder(); });
}

// The pool and line count must be chosen as in whyPackageOff, which has checked that enough
// distinct lines exist for them. A generator error is therefore reported as internal, not as a bad
// argument.
std::expected<Order, BridgeError> PackageLimitPage::limitOrder() const {
  const auto zone2 = numberGrid_.getSelectedNumbersZone2();
  const auto lines =
      packageAllMode_
          ? genPackageAllWithRequired({.numbersCount = game_.numbersCount,
                                       .selectCount = game_.selectCount,
                                       .fixed = numberGrid_.getSelectedNumbers(),
                                       .zone2 = zone2})
          : genPackageLimit({.selectCount = game_.selectCount,
                             .required = getRequiredNumbers(),
                             .pool = useRequiredNumbers_ ? getOptionalNumbers() : numberGrid_.getSelectedNumbers(),
                             .zone2 = zone2,
                             .lineCount = getResultDrawCount()});
  if (!lines) return std::unexpected(BridgeError{error_code::kInternal, lines.error()});
  return Order{.lottoType = lottoType_,
               .multiperiod = choices_.multiperiod(),
               .draws = *lines,
               .isSystem = false,
               .subtype = std::nullopt,
               .multiplier = std::nullopt};
}

// Works on a copy, so a refused or unaffordable choice leaves choices_ as it was. At 50 a line, 3
// periods need 150, and a budget of 100 gets the toast. A budget lowered later, or periods raised
// in 輪轉號碼 mode, is caught by the zero-line check in whyPackageOff instead.
EventResult PackageLimitPage::multiperiodChanged(const Json& event) {
  auto proposed = choices_;
  const auto chosen = proposed.handle(event);
  // The outer optional has a value because handle sends only selectMultiperiod here; this tests
  // the inner result.
  if (!*chosen) return std::unexpected(chosen->error());
  // The amount is hidden while 輪轉號碼 is shown and buys nothing there, so only the
  // amount mode holds the periods to what the budget pays for.
  const auto periods = proposed.multiperiod();
  if (!packageAllMode_ && game_.costPerDraw * periods > amounts_.packageLimit()) {
    return Effects::array({effect::toast("您所選的包牌金額不足投注" + std::to_string(periods) + "期")});
  }
  choices_ = proposed;
  return Effects::array();
}

EventResult PackageLimitPage::changeMode(const Json& event) {
  const auto mode = readSwitch(event);
  if (!mode) return std::unexpected(mode.error());
  // Amount mode may hold more picks than 輪轉號碼 allows as fixed numbers, so a real change empties
  // the board. Repeating the current mode keeps the picks.
  if (*mode != packageAllMode_) numberGrid_.clearAll();
  packageAllMode_ = *mode;
  return Effects::array();
}

EventResult PackageLimitPage::handleAmountModeOnly(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  // Tested before the op is recognised, so in 輪轉號碼 mode an unknown op gets this refusal too.
  if (packageAllMode_) return std::unexpected(refused(op + " is not shown in 輪轉號碼 mode"));
  if (const auto handled = amounts_.handle(event)) return *handled;
  if (op != "useRequiredNumbersChanged" && op != "selectingRequiredNumbersChanged") {
    return std::unexpected(unknownEvent(event));
  }
  const auto value = readSwitch(event);
  if (!value) return std::unexpected(value.error());
  if (op == "selectingRequiredNumbersChanged") {
    if (!useRequiredNumbers_) return std::unexpected(refused("主支 is not enabled"));
    selectingRequiredNumbers_ = *value;
    return Effects::array();
  }
  // Balls picked without 主支 have no group and would be missing from both the 主支 and 非主支 lists, so
  // the board starts empty. Moving between 主支 and 非主支 above only affects later picks and clears
  // nothing.
  if (*value != useRequiredNumbers_) numberGrid_.clearAll();
  useRequiredNumbers_ = *value;
  return Effects::array();
}

Effects PackageLimitPage::takePendingEffects() { return std::exchange(pendingEffects_, Effects::array()); }

Json PackageLimitPage::view() const {
  // The amount controls go out as null in 輪轉號碼 mode, where handleAmountModeOnly refuses their
  // events.
  const bool amountMode = !packageAllMode_;
  return {{"title", "隨意包牌-" + std::string(game_.name)},
          {"backHref", "/home"},
          {"mode", segment(packageAllMode_, option(false, "限定金額包牌"), option(true, "輪轉號碼"))},
          {"packageLimit", amountMode ? amounts_.view() : Json(nullptr)},
          {"useRequiredNumbers",
           amountMode ? Json({{"label", "啟用主支"}, {"checked", useRequiredNumbers_}}) : Json(nullptr)},
          {"multiperiod", choices_.view()["multiperiod"]},
          {"requiredSegment", amountMode && useRequiredNumbers_
                                  ? segment(selectingRequiredNumbers_, option(true, "主支"), option(false, "非主支"))
                                  : Json(nullptr)},
          {"grid", numberGrid_.view()},
          {"orderLine", orderLine(pickedOn(numberGrid_, lottoType_), orderPreview())},
          {"clearLabel", " 重選 "},
          {"packageLabel", " 包牌 "},
          {"packageEnabled", canPackage()}};
}

EventResult PackageLimitPage::handle(const Json& event) {
  // The callback re-enters handle, so a click made from a typed number meets the same rule and
  // brings back the same toasts as a click on the ball.
  if (auto typed = handleTypedNumber(numberGrid_, event, [this](const Json& click) { return handle(click); })) {
    return std::move(*typed);
  }
  if (const auto handled = numberGrid_.handle(event)) {
    // Taken before the error test, so nothing queued is left to surface with a later event.
    auto effects = takePendingEffects();
    if (!*handled) return std::unexpected(handled->error());
    return effects;
  }
  const auto op = event.at("op").get<std::string>();
  if (op == "selectMultiperiod") return multiperiodChanged(event);
  if (op == "packageAllModeChanged") return changeMode(event);
  if (op == "clear") {
    numberGrid_.clearAll();
    return Effects::array();
  }
  if (op == "package") return package(argumentOr(event, "confirmed", false));
  return handleAmountModeOnly(event);
}

}  // namespace qm73
