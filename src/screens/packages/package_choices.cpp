/*
 * Holds the periods, subtype and multiplier to their ranges and describes them for the view.
 * handle finds the member an event addresses, has choiceValue check the value and only then stores
 * it. When hasSubtype_ is false, subtype and multiplier are absent from the view, the order and
 * the accepted events alike.
 */
#include "screens/packages/package_choices.h"

#include <string>

#include "model/formatting.h"

namespace qm73 {
namespace {

constexpr int kLargestMultiplier = 10;

Json chooser(const char* label, int value, int highest, const char* unit) {
  return {{"label", label},
          {"value", value},
          {"options", numberedOptions(1, highest, unit)},
          {"okText", "確定"},
          {"cancelText", "取消"}};
}

Json subtypeSegment(int value) {
  Json options = Json::array();
  // The same 2 to 4 that handle accepts for selectSubtype; the two ranges must change together.
  for (int subtype = 2; subtype <= 4; ++subtype) {
    options.push_back({{"value", subtype}, {"label", chineseNumber(subtype) + "合"}});
  }
  return {{"value", value}, {"options", std::move(options)}};
}

}  // namespace

Json numberedOptions(int lowest, int highest, std::string_view unit) {
  Json options = Json::array();
  for (int option = lowest; option <= highest; ++option) {
    options.push_back({{"value", option}, {"label", std::to_string(option) + std::string(unit)}});
  }
  return options;
}

// Both ends are allowed. The comparison is made as long long, so a number too large for int is
// refused and not cut down to one that fits.
std::expected<int, BridgeError> choiceValue(const Json& event, int lowest, int highest) {
  const auto value = event.find("value");
  if (value == event.end() || !value->is_number_integer() || value->get<long long>() < lowest ||
      value->get<long long>() > highest) {
    return std::unexpected(BridgeError{
        error_code::kBadArguments, "value must be from " + std::to_string(lowest) + " to " + std::to_string(highest)});
  }
  return value->get<int>();
}

std::optional<int> PackageChoices::orderSubtype() const {
  return hasSubtype_ ? std::optional<int>(subtype_) : std::nullopt;
}

std::optional<int> PackageChoices::orderMultiplier() const {
  return hasSubtype_ ? std::optional<int>(multiplier_) : std::nullopt;
}

Json PackageChoices::view() const {
  return {{"multiperiod", chooser("多期", multiperiod_, kMostPeriods, "期")},
          {"subtype", hasSubtype_ ? subtypeSegment(subtype_) : Json(nullptr)},
          {"multiplier", hasSubtype_ ? chooser("倍數", multiplier_, kLargestMultiplier, "倍") : Json(nullptr)}};
}

std::optional<std::expected<void, BridgeError>> PackageChoices::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  // The branches choose only the target and its range; the write waits until the value has passed,
  // so a refused event changes nothing.
  int* choice = nullptr;
  int lowest = 1;
  int highest = kMostPeriods;
  if (op == "selectMultiperiod") {
    choice = &multiperiod_;
  } else if (op == "selectSubtype" && hasSubtype_) {
    choice = &subtype_;
    lowest = 2;
    highest = 4;
  } else if (op == "selectMultiplier" && hasSubtype_) {
    choice = &multiplier_;
    highest = kLargestMultiplier;
  } else {
    // A subtype or multiplier event for a game without them ends here like an unknown op, and the
    // caller decides how to answer.
    return std::nullopt;
  }
  const auto value = choiceValue(event, lowest, highest);
  if (!value) return std::unexpected(value.error());
  *choice = *value;
  return std::expected<void, BridgeError>();
}

}  // namespace qm73
