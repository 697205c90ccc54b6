/*
 * Turns a pool of picked numbers into an order made from a stored wheel. The page opens only for a
 * game with guarantees to sell, then takes the shared wheel table or loads it on a worker, which
 * posts the result back to the page. From then on the table, the count of main numbers picked and
 * the second-zone state decide through canPackage which buttons work. The view, the explanation
 * and the order all ask those same methods, so they agree with each other. Pressing a button
 * checks the guarantee once more before the order is handed to the sender.
 */
#include "screens/packages/smart/package_smart_page.h"

#include <cmath>
#include <map>

#include "bridge/arguments.h"
#include "model/list_ops.h"
#include "model/smart_package.h"
#include "screens/core/package_tiles.h"
#include "screens/core/prompt_number.h"
#include "screens/packages/package_screen_events.h"
#include "screens/packages/package_screen_inputs.h"
#include "screens/packages/smart/guarantee_words.h"

namespace qm73 {
namespace {

constexpr const char* kLoadingText = "讀取聰明包牌資料中...";
constexpr const char* kLoadFailedHeader = "讀取失敗";
constexpr const char* kLoadFailedText = "無法讀取聰明包牌資料";
constexpr const char* kCountWrong = "選號數量輸入錯誤";
constexpr const char* kCountTooLarge = "選號數量不得大於總球號數";

// packageButtonHitsMap: the guarantees each game sells, in button order.
const std::map<LottoType, std::vector<Guarantee>>& packageButtonHitsMap() {
  // Each pair is {hit1, hit2}, so {5, 4} is 中五保四. A game without an entry here cannot open the
  // page.
  static const std::map<LottoType, std::vector<Guarantee>> offered{
      {"649", {{3, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 4}, {6, 5}, {7, 5}, {7, 6}}},
      {"638", {{3, 3}, {4, 4}, {5, 4}, {5, 5}, {6, 4}, {6, 5}}},
      {"539", {{3, 3}, {4, 3}, {4, 4}, {5, 3}, {5, 4}}},
  };
  return offered;
}

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

bool sameGuarantee(Guarantee a, Guarantee b) { return a.hit1 == b.hit1 && a.hit2 == b.hit2; }

}  // namespace

// Both checks must pass before construction: the constructor dereferences findGame and calls at()
// on the button table, which throws for a missing game.
std::expected<std::unique_ptr<Screen>, BridgeError> PackageSmartPage::open(const Json& args,
                                                                           std::shared_ptr<SmartArrayData> smartArray,
                                                                           std::shared_ptr<OrderHandOver> orders,
                                                                           ScreenUpdater updater) {
  const auto inputs = readPackageScreenInputs(args);
  if (!inputs) return std::unexpected(inputs.error());
  if (!packageButtonHitsMap().contains(inputs->lottoType)) {
    return std::unexpected(refused("no smart package is sold for game " + inputs->lottoType));
  }
  return std::make_unique<PackageSmartPage>(inputs->lottoType, inputs->windowWidth, std::move(smartArray),
                                            std::move(orders), std::move(updater));
}

// Members are initialised in the order the class declares them, so game_ must stay declared before
// choices_, which is built from it. The grid's callback captures this, so the page must stay at
// one address for as long as the grid can call it.
PackageSmartPage::PackageSmartPage(const LottoType& lottoType, int windowWidth,
                                   std::shared_ptr<SmartArrayData> smartArray, std::shared_ptr<OrderHandOver> orders,
                                   ScreenUpdater updater)
    : lottoType_(lottoType),
      game_(*findGame(lottoType)),
      guarantees_(packageButtonHitsMap().at(lottoType)),
      choices_(game_),
      numberGrid_(
          lottoType,
          [this](const NumberCellState& current, std::size_t index, bool zone2) {
            return changeSelection(current, index, zone2);
          },
          windowWidth),
      smartArray_(std::move(smartArray)),
      orders_(std::move(orders)),
      updater_(std::move(updater)) {}

PackageSmartPage::~PackageSmartPage() = default;

Effects PackageSmartPage::start() {
  smartArrayData_ = smartArray_->loaded();
  if (smartArrayData_) return Effects::array();
  // Set before the worker starts, so busy() and the loading text hold until receiveSmartArrayData
  // clears it.
  loading_ = true;
  // The update reaches this screen only while it is open; the worker is joined before the
  // screen goes.
  loader_.start([source = smartArray_->source(), updater = updater_, this](std::stop_token) {
    // The table is read and parsed in this capture, which is evaluated on the worker; the posted
    // function only hands over the finished result. The worker has its own copies of the source
    // and the updater and so never touches smartArray_, which belongs to the UI thread.
    updater.post(
        [this, loaded = loadSmartArrayData(source)]() mutable { return receiveSmartArrayData(std::move(loaded)); });
  });
  return Effects::array();
}

// Loading ends on success and failure alike. A failure puts the detailed reason in the log, shows
// the operator a general alert and leads back to the home screen, since no button could work
// without the table.
Effects PackageSmartPage::receiveSmartArrayData(std::expected<std::shared_ptr<const WheelTable>, std::string> loaded) {
  loading_ = false;
  if (loaded) {
    // Take what keep returns, not the table just loaded: if another visit finished first, its
    // table is the one shared.
    smartArrayData_ = smartArray_->keep(std::move(*loaded));
    return Effects::array();
  }
  return Effects::array({effect::log("smart-array.json: " + loaded.error()),
                         effect::alert(kLoadFailedHeader, kLoadFailedText, "OK"), effect::navigateBack("/home")});
}

// The lookup goes by how many main numbers are picked, not by which ones. With ten picked and {5,
// 4} it asks for the entry of this game's selectCount, pool size 10 and that guarantee.
const std::vector<WheelLine>* PackageSmartPage::getSmartArrayData(Guarantee guarantee) const {
  if (!smartArrayData_) return nullptr;
  const auto poolSize = static_cast<int>(numberGrid_.getSelectedNumbersCount());
  return smartArrayData_->find(game_.selectCount, poolSize, guarantee);
}

// A true answer is what allows getDrawCount and smartOrder to dereference the wheel, and
// smartOrder to take the first second-zone number. Keep both conditions here if either of those
// changes.
bool PackageSmartPage::canPackage(Guarantee guarantee) const {
  if (lacksZone2Pick()) return false;
  return getSmartArrayData(guarantee) != nullptr;
}

std::size_t PackageSmartPage::getDrawCount(Guarantee guarantee) const {
  return canPackage(guarantee) ? getSmartArrayData(guarantee)->size() : 0;
}

// Gives no reason while the table is not in or as long as one button works. The second zone is
// tested before the pool, so in "638" under 自選 with nothing picked at all, the message asks for
// the second-zone number first.
std::optional<std::string> PackageSmartPage::whyEveryButtonIsOff() const {
  if (!smartArrayData_ ||
      std::ranges::any_of(guarantees_, [this](Guarantee guarantee) { return canPackage(guarantee); })) {
    return std::nullopt;
  }
  if (lacksZone2Pick()) return kNoZone2Picked;
  const auto picked = numberGrid_.getSelectedNumbersCount();
  if (picked == 0) return "請選擇號碼";
  return "選" + std::to_string(picked) + "個號碼沒有可包的組合";
}

// A second-zone click empties that zone before answering selected, so picking 3 and then 7 leaves
// just 7. Clicking the number already picked keeps it; unlike a main number, it does not toggle
// off.
NumberCellState PackageSmartPage::changeSelection(const NumberCellState& current, std::size_t, bool zone2) {
  if (!zone2) return {.selected = !current.selected, .group = std::nullopt};
  std::ranges::fill(numberGrid_.numbersZone2, NumberCellState{});
  return {.selected = true, .group = std::nullopt};
}

// The bounds are tested on the number as typed, before it is cut to a whole one, which also keeps
// a huge value away from the integer cast. 7.9 picks 7 numbers and 0.5 is refused; with 49 numbers
// in the game, 49.5 is already too large.
Effects PackageSmartPage::selectRandomAlertDismiss(const Json& value) {
  const auto count = readPromptNumber(value);
  if (!count || *count <= 0) return Effects::array({effect::toast(kCountWrong)});
  if (*count > game_.numbersCount) return Effects::array({effect::toast(kCountTooLarge)});
  // A fraction counts its whole numbers; one below 1 picks nothing and is refused as 0.
  const auto whole = static_cast<long long>(std::trunc(*count));
  if (whole < 1) return Effects::array({effect::toast(kCountWrong)});
  // The old picks go only after every check has passed, so a refused answer leaves the pool as it
  // was. The second zone is not touched.
  std::ranges::fill(numberGrid_.numbers, NumberCellState{});
  // These are cell positions from 0 to numbersCount - 1, not the numbers printed on the cells.
  for (const int index : sampleSize(rangeInclusive(0, game_.numbersCount - 1), whole)) {
    numberGrid_.numbers.at(static_cast<std::size_t>(index)).selected = true;
  }
  return Effects::array();
}

// The guarantee comes from an event, so it is checked again here: it must be one this game sells
// and its button must be enabled at this moment.
EventResult PackageSmartPage::packageSmart(Guarantee guarantee, bool confirmed) {
  const auto offered =
      std::ranges::any_of(guarantees_, [&](Guarantee offer) { return sameGuarantee(offer, guarantee); });
  if (!offered || !canPackage(guarantee)) {
    return std::unexpected(refused(guaranteeName(guarantee) + " is disabled"));
  }
  // Holds the op, hit1 and hit2 that packageClicked reads, so an event made from it leads back to
  // the same guarantee.
  const Json answer{{"op", "package"}, {"hit1", guarantee.hit1}, {"hit2", guarantee.hit2}};
  // The totals need only the line count; laying the wheel onto the pool is left to the callback.
  return orders_.send(orderTotalsOf(guarantee), {.confirmed = confirmed, .answer = answer}, tileName("packagesmart"),
                      [this, guarantee] { return smartOrder(guarantee); });
}

// Call only while canPackage is true for the guarantee, because the wheel is dereferenced
// unchecked.
Order PackageSmartPage::smartOrder(Guarantee guarantee) const {
  SmartZone2 zone2;
  if (lottoType_ == "638") {
    // Under 自選 a picked number is certain to exist here, since canPackage fails without one.
    zone2 = randomZone2_ ? SmartZone2{SmartZone2::Mode::random, 0}
                         : SmartZone2{SmartZone2::Mode::operatorsPick, numberGrid_.getSelectedNumbersZone2()->front()};
  }
  return Order{.lottoType = lottoType_,
               .multiperiod = choices_.multiperiod(),
               .draws = packageSmartDraws(numberGrid_.getSelectedNumbers(), *getSmartArrayData(guarantee), zone2),
               .isSystem = false,
               .subtype = std::nullopt,
               .multiplier = std::nullopt};
}

// The bets are the wheel's lines for one period, with the periods kept apart: 12 lines over 3期
// give bets 12 and multiperiod 3. A guarantee that cannot be packaged counts 0 bets.
OrderTotals PackageSmartPage::orderTotalsOf(Guarantee guarantee) const {
  return {.lottoType = lottoType_,
          .bets = getDrawCount(guarantee),
          .multiperiod = choices_.multiperiod(),
          .subtype = std::nullopt,
          .multiplier = std::nullopt};
}

// Covers disabled guarantees too. Until the table is in, each of them reads as having no
// combination, because the lookup gives null.
Effects PackageSmartPage::explainGuarantees() const {
  const auto pool = numberGrid_.getSelectedNumbersCount();
  std::string lines;
  for (const Guarantee guarantee : guarantees_) {
    // The pool's own lack first: a second-zone number would not help a pool with no wheel.
    const auto order = !getSmartArrayData(guarantee) ? std::string("目前的選號沒有這個組合")
                       : lacksZone2Pick()            ? std::string(kNoZone2Picked)
                                                     : orderTotalsText(orderTotalsOf(guarantee));
    lines += (lines.empty() ? "" : "\n") + guaranteeWords(guarantee, pool) + "（" + order + "）";
  }
  return Effects::array({effect::alert("保證說明", lines, "OK")});
}

// With {5, 4} and a wheel of 20 lines the label is "中五保四 (20柱)"; when disabled it is "中五保四 (無)".
Json PackageSmartPage::hitButtonsView() const {
  Json buttons = Json::array();
  for (const Guarantee guarantee : guarantees_) {
    const bool enabled = canPackage(guarantee);
    const std::string count = enabled ? std::to_string(getDrawCount(guarantee)) + "柱" : "無";
    buttons.push_back({{"hit1", guarantee.hit1},
                       {"hit2", guarantee.hit2},
                       {"label", guaranteeName(guarantee) + " (" + count + ")"},
                       {"enabled", enabled}});
  }
  return buttons;
}

Json PackageSmartPage::randomZone2View() const {
  if (lottoType_ != "638") return nullptr;
  return {{"value", randomZone2_},
          {"options", Json::array({{{"value", false}, {"label", "自選"}}, {{"value", true}, {"label", "隨機"}}})}};
}

Json PackageSmartPage::view() const {
  return {{"title", "聰明包牌-" + std::string(game_.name)},
          {"backHref", "/home"},
          {"loading", loading_ ? Json(kLoadingText) : Json(nullptr)},
          {"choices", choices_.view()},
          {"grid", numberGrid_.view()},
          {"randomZone2", randomZone2View()},
          {"orderLine", orderLine(pickedNumbers(), whyEveryButtonIsOff())},
          {"headerButton", {{"label", "保證說明"}, {"op", "explainGuarantees"}}},
          {"clearLabel", " 重選 "},
          {"randomLabel", " 隨機選號 "},
          {"hitButtons", hitButtonsView()}};
}

// The one test of the second-zone rule, shared by the buttons, the order line and the explanation.
// 隨機 needs no pick.
bool PackageSmartPage::lacksZone2Pick() const {
  return lottoType_ == "638" && !randomZone2_ && numberGrid_.getSelectedNumbersZone2Count() == 0;
}

PickedNumbers PackageSmartPage::pickedNumbers() const {
  auto picked = pickedOn(numberGrid_, lottoType_);
  if (randomZone2_) picked.zone2.reset();  // 隨機 draws one per line; the pick is hidden
  return picked;
}

std::expected<void, BridgeError> PackageSmartPage::selectRandomZone2(const Json& event) {
  const auto value = event.find("value");
  if (lottoType_ != "638") return std::unexpected(refused("only 威力彩 has a second zone"));
  if (value == event.end() || !value->is_boolean()) return std::unexpected(refused("value must be true or false"));
  // This flag and showZone2 must change together, so that the second zone is hidden exactly while
  // 隨機 is on.
  randomZone2_ = value->get<bool>();
  // The zone-2 pick stays in the grid while hidden, for a return to 自選.
  numberGrid_.showZone2 = !randomZone2_;
  return {};
}

// Only the form is checked here: "5" or 5.0 is refused. Whether the pair is on sale is left to
// packageSmart.
EventResult PackageSmartPage::packageClicked(const Json& event) {
  const auto hit1 = event.find("hit1");
  const auto hit2 = event.find("hit2");
  if (hit1 == event.end() || hit2 == event.end() || !hit1->is_number_integer() || !hit2->is_number_integer()) {
    return std::unexpected(refused("a package button names its hit1 and hit2"));
  }
  return packageSmart({hit1->get<int>(), hit2->get<int>()}, argumentOr(event, "confirmed", false));
}

// The shared events go first, and only an op they do not know reaches the page's own.
EventResult PackageSmartPage::handle(const Json& event) {
  if (auto handled = handlePackageScreenEvent(numberGrid_, choices_, event)) return std::move(*handled);
  const auto op = event.at("op").get<std::string>();
  if (op == "explainGuarantees") return explainGuarantees();
  if (op == "selectRandom") {
    // The answer comes back as a separate selectRandomAlertDismiss event, which tests the count
    // again and does not rely on the prompt's min and max.
    return Effects::array({effect::prompt({.header = "隨機選號",
                                           .message = "請輸入隨機選號數量",
                                           .inputName = "count",
                                           .placeholder = "選號數量",
                                           .min = 1,
                                           .max = game_.numbersCount,
                                           .cancelText = "取消",
                                           .okText = "確定"},
                                          {{"op", "selectRandomAlertDismiss"}})});
  }
  if (op == "selectRandomAlertDismiss") {
    // A prompt closed without an answer changes nothing.
    const auto value = event.find("value");
    return value == event.end() ? Effects::array() : selectRandomAlertDismiss(*value);
  }
  if (op == "selectRandomZone2") return withoutEffects(selectRandomZone2(event));
  if (op == "package") return packageClicked(event);
  return std::unexpected(unknownEvent(event));
}

}  // namespace qm73
