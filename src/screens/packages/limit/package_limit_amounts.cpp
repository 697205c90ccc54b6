/*
 * Keeps the spending limit for a package, chosen from preset amounts or typed into a prompt.
 * Choosing the custom entry only marks it as selected and returns a prompt effect; the typed text
 * or the cancellation arrives later as an event of its own. A cancelled or out-of-range entry
 * falls back to the first preset, while an accepted one becomes an extra option in the list.
 */
#include "screens/packages/limit/package_limit_amounts.h"

#include <algorithm>
#include <cmath>

#include "screens/core/prompt_number.h"
#include "screens/packages/package_choices.h"

namespace qm73 {
namespace {

// The fifth entry of the drop-down holds the latest amount typed in.
constexpr std::size_t kPresetCount = 4;

std::vector<int> presetsOf(const LottoType& lottoType) {
  if (lottoType == "638") return {500, 1000, 1500, 2000};
  return {250, 500, 1000, 2000};
}

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

}  // namespace

PackageLimitAmounts::PackageLimitAmounts(const LottoType& lottoType, const GameSpec& game)
    : costPerDraw_(game.costPerDraw), packageLimits_(presetsOf(lottoType)), packageLimit_(packageLimits_.front()) {}

std::expected<Effects, BridgeError> PackageLimitAmounts::packageLimitChanged(int value) {
  if (value != kCustom) {
    // The list includes an amount typed earlier, so that one can be chosen again without the
    // prompt.
    if (std::ranges::find(packageLimits_, value) == packageLimits_.end()) {
      return std::unexpected(refused(std::to_string(value) + "元 is not offered"));
    }
    packageLimit_ = value;
    return Effects::array();
  }
  // The limit holds the marker kCustom, not an amount, until the prompt is answered.
  packageLimit_ = kCustom;
  const effect::NumberPrompt prompt{.header = "請輸入包牌金額",
                                    .message = "",
                                    .inputName = "packageLimit",
                                    .placeholder = "金額(元)",
                                    .min = 50,
                                    .max = std::nullopt};
  return Effects::array(
      {effect::prompt(prompt, {{"op", "customPackageLimit"}}, {{"op", "customPackageLimitCancelled"}})});
}

Effects PackageLimitAmounts::handleCustomPackageLimit(const std::string& typed) {
  // Text that spells no number buys nothing, like an empty input.
  const auto amount = readPromptNumber(Json(typed)).value_or(0);
  if (amount < costPerDraw_) {
    selectFirstPreset();
    return Effects::array({effect::toast("金額不得小於單注金額(" + std::to_string(costPerDraw_) + "元)")});
  }
  if (amount > kHighest) {
    selectFirstPreset();
    return Effects::array({effect::toast("金額不得大於200,000元")});
  }
  // Lines are bought whole, so the fraction of a 元 buys nothing.
  packageLimit_ = static_cast<int>(std::floor(amount));
  // The first typed amount is appended as the fifth entry and later ones overwrite it: after 300
  // and then 800, the list holds the four presets and 800.
  if (packageLimits_.size() <= kPresetCount) {
    packageLimits_.push_back(packageLimit_);
  } else {
    packageLimits_[kPresetCount] = packageLimit_;
  }
  return Effects::array();
}

Json PackageLimitAmounts::view() const {
  Json options = Json::array();
  for (const int amount : packageLimits_) {
    options.push_back({{"value", amount}, {"label", std::to_string(amount) + "元"}});
  }
  options.push_back({{"value", kCustom}, {"label", "自行設定金額"}});
  return {{"label", "包牌金額"},
          {"value", packageLimit_},
          {"options", std::move(options)},
          {"okText", "確定"},
          {"cancelText", "取消"}};
}

std::optional<std::expected<Effects, BridgeError>> PackageLimitAmounts::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "packageLimitChanged") {
    // This only checks the range, with kCustom as its lower end so that the custom entry gets
    // through; packageLimitChanged then refuses amounts not in the list.
    const auto value = choiceValue(event, kCustom, kHighest);
    if (!value) return std::unexpected(value.error());
    return packageLimitChanged(*value);
  }
  if (op == "customPackageLimit") {
    const auto value = event.find("value");
    if (value == event.end() || !value->is_string()) {
      return std::unexpected(refused("customPackageLimit carries the typed text"));
    }
    return handleCustomPackageLimit(value->get<std::string>());
  }
  if (op == "customPackageLimitCancelled") {
    // Without this the selection would stay on kCustom with no amount behind it.
    selectFirstPreset();
    return Effects::array();
  }
  return std::nullopt;
}

}  // namespace qm73
