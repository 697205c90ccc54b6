/*
 * Turns a full-coverage run into choice dialogs, reads the confirmed values back and makes the
 * order from them. Reading builds the same dialogs again through packageAllDialogs, so a value is
 * accepted only if it is an option for that game and variant. Nothing is kept between calls: the
 * caller must pass the same game and variant at each step, or the values may no longer line up
 * with the dialogs.
 */
#include "screens/home/package_all_run.h"

#include <algorithm>
#include <string>

#include "model/formatting.h"
#include "screens/packages/package_choices.h"

namespace qm73 {
namespace {

// The plus variant offers lines of one to three numbers more than a bet.
constexpr int kMostExtraNumbers = 3;
constexpr const char* kRandomZone2 = "random";

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

effect::ChoiceDialog choiceDialog(std::string title, Json options, Json preselected) {
  return {.title = std::move(title),
          .options = std::move(options),
          .value = std::move(preselected),
          .cancelText = "取消",
          .okText = "確定"};
}

// Asked both when the dialogs are built and when their values are read, so the two agree on
// whether a second-zone value is expected.
bool asksZone2(const LottoType& lottoType, PackageAllAction variant) {
  return lottoType == "638" && !variant.genFullZone2;
}

Json zone2Options() {
  Json options = Json::array({{{"value", kRandomZone2}, {"label", "隨機"}}});
  for (int number = 1; number <= ZONE2_COUNT; ++number)
    options.push_back({{"value", number}, {"label", padZero(number, 2)}});
  return options;
}

// Compares as JSON, type included: the number 3 matches the option 3, the text "3" does not.
bool offers(const effect::ChoiceDialog& dialog, const Json& value) {
  return std::ranges::any_of(dialog.options, [&](const Json& option) { return option.at("value") == value; });
}

}  // namespace

std::vector<effect::ChoiceDialog> packageAllDialogs(const LottoType& lottoType, PackageAllAction variant) {
  std::vector<effect::ChoiceDialog> dialogs{choiceDialog("請選擇多期", numberedOptions(1, kMostPeriods, "期"), 1)};
  if (variant.plusMode) {
    // With a bet size of 6 the dialog offers 7, 8 and 9, and 7 is preselected.
    const int selectCount = findGame(lottoType)->selectCount;
    dialogs.push_back(choiceDialog(
        "請選擇連碰數", numberedOptions(selectCount + 1, selectCount + kMostExtraNumbers, "連碰"), selectCount + 1));
  }
  if (asksZone2(lottoType, variant)) dialogs.push_back(choiceDialog("請選擇第二區號碼", zone2Options(), kRandomZone2));
  return dialogs;
}

std::expected<PackageAllChoices, BridgeError> readPackageAllChoices(const LottoType& lottoType,
                                                                    PackageAllAction variant, const Json& values) {
  const auto dialogs = packageAllDialogs(lottoType, variant);
  // The count is settled first, so the indexing below stays inside the array.
  if (!values.is_array() || values.size() != dialogs.size()) {
    return std::unexpected(
        refused("values must hold one choice for each of the " + std::to_string(dialogs.size()) + " dialogs"));
  }
  for (std::size_t index = 0; index < dialogs.size(); ++index) {
    if (!offers(dialogs[index], values[index])) {
      return std::unexpected(refused(dialogs[index].title + " offers no choice " + values[index].dump()));
    }
  }
  // Walks the values after the periods, which come first. For "638" in the plus variant without
  // full zone 2, [3, 7, "random"] gives 3 periods and lines of 7; the text "random" is no number,
  // so zone2Choice stays empty.
  std::size_t next = 1;
  PackageAllChoices choices{
      .multiperiod = values[0].get<int>(), .lineSize = findGame(lottoType)->selectCount, .zone2Choice = std::nullopt};
  if (variant.plusMode) choices.lineSize = values[next++].get<int>();
  if (asksZone2(lottoType, variant) && values[next].is_number()) choices.zone2Choice = values[next].get<int>();
  return choices;
}

Order packageAllOrder(const LottoType& lottoType, PackageAllAction variant, const PackageAllChoices& choices,
                      RandomSource& source) {
  return {
      .lottoType = lottoType,
      .multiperiod = choices.multiperiod,
      .draws = generatePackageAllDraws(lottoType, choices.lineSize, variant.genFullZone2, choices.zone2Choice, source),
      .isSystem = choices.lineSize > findGame(lottoType)->selectCount || variant.genFullZone2,
      .subtype = std::nullopt,
      .multiplier = std::nullopt};
}

}  // namespace qm73
