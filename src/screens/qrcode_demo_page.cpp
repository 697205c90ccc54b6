/*
 * Builds an order of random simple lines and passes it on to the result screen. Opening reads the
 * route's arguments and refuses bad ones, so the page itself works with a known game and with
 * counts already in range. A click then makes the whole order from those values and gives it to
 * the shared OrderHandOver, whose effect goes back to the view. The page keeps none of the order,
 * so another click starts from new samples.
 */
#include "screens/qrcode_demo_page.h"

#include <charconv>

#include "model/list_ops.h"

namespace qm73 {
namespace {

// The play type the demo uses for the games whose bet size is one: 二合, 1倍.
constexpr int kDemoSubtype = 2;
constexpr int kLargestDemoOrder = 3000;

// A route parameter arrives as text, a caller's argument perhaps as a number.
std::expected<int, BridgeError> wholeNumber(const Json& args, const char* name, int lowest, int highest) {
  const auto member = args.find(name);
  long long value = 0;
  if (member != args.end() && member->is_number_integer()) {
    value = member->get<long long>();
  } else if (member != args.end() && member->is_string()) {
    const auto text = member->get<std::string>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text has to be used up whole: "12a" stops at the a and is refused. lowest - 1 lies just
    // under the range, so missing, malformed and out-of-range values all end in the one refusal
    // below.
    if (error != std::errc() || end != text.data() + text.size()) value = lowest - 1;
  } else {
    value = lowest - 1;
  }
  if (value < lowest || value > highest) {
    return std::unexpected(BridgeError{error_code::kBadArguments, std::string(name) + " must be from " +
                                                                      std::to_string(lowest) + " to " +
                                                                      std::to_string(highest)});
  }
  // The range check has bounded value by two ints, so the narrowing loses nothing.
  return static_cast<int>(value);
}

}  // namespace

std::expected<std::unique_ptr<Screen>, BridgeError> QrcodeDemoPage::open(const Json& args,
                                                                        std::shared_ptr<OrderHandOver> orders) {
  const auto lottoType = args.value("lottoType", Json()).is_string() ? args["lottoType"].get<std::string>() : "";
  // view() and packageClick() dereference findGame without a test and rely on this check.
  if (!findGame(lottoType)) return std::unexpected(BridgeError{error_code::kBadArguments, "no game has the code " + lottoType});
  // A count of 0 is accepted and gives an order without draws, which checkOrder answers with a
  // refusal.
  const auto lineCount = wholeNumber(args, "lineCount", 0, kLargestDemoOrder);
  if (!lineCount) return std::unexpected(lineCount.error());
  const auto multiperiod = wholeNumber(args, "multiperiod", 1, 10);
  if (!multiperiod) return std::unexpected(multiperiod.error());
  return std::make_unique<QrcodeDemoPage>(lottoType, *lineCount, *multiperiod, std::move(orders));
}

QrcodeDemoPage::QrcodeDemoPage(LottoType lottoType, int lineCount, int multiperiod,
                               std::shared_ptr<OrderHandOver> orders)
    : lottoType_(std::move(lottoType)), lineCount_(lineCount), multiperiod_(multiperiod), orders_(std::move(orders)) {}

Json QrcodeDemoPage::view() const {
  const auto& game = *findGame(lottoType_);
  return {{"title", "QR Code 測試"},
          {"description", std::string(game.name) + " " + std::to_string(lineCount_) + "注 " +
                              std::to_string(multiperiod_) + "期"},
          {"button", "產生QR Code"}};
}

EventResult QrcodeDemoPage::handle(const Json& event) {
  if (event.at("op").get<std::string>() == "package") return packageClick();
  return std::unexpected(unknownEvent(event));
}

Effects QrcodeDemoPage::packageClick() {
  const auto& game = *findGame(lottoType_);
  const bool playType = hasPlayType(game);
  QrcodeResultInputs order{lottoType_, multiperiod_, {}, false, std::nullopt, std::nullopt};
  if (playType) {
    order.subtype = kDemoSubtype;
    order.multiplier = 1;
  }
  // The line size checkLine expects of a simple line: the play type's 2 where the game has one,
  // otherwise the game's own selectCount.
  const int pick = playType ? kDemoSubtype : game.selectCount;
  for (int i = 0; i < lineCount_; ++i) {
    Draw draw{sampleSize(rangeInclusive(1, game.numbersCount), pick), std::nullopt, std::nullopt};
    // checkLine wants exactly one second-zone number on a simple "638" line and refuses the field
    // on other games, so it stays unset there.
    if (lottoType_ == "638") draw.zone2Numbers = sampleSize(rangeInclusive(1, ZONE2_COUNT), 1);
    order.draws.push_back(std::move(draw));
  }
  return Effects::array({orders_->handOver(std::move(order))});
}

}  // namespace qm73
