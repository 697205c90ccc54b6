#pragma once
// The order choices the package screens share: "多期" (1期 .. 10期) for every game, and for
// the two 樂合彩 games the play type (二合 / 三合 / 四合) and "倍數" (1倍 .. 10倍).
//
// Events:
//   {"op": "selectMultiperiod", "value": n}   1..10
//   {"op": "selectSubtype", "value": n}       2..4, play-type games only
//   {"op": "selectMultiplier", "value": n}    1..10, play-type games only
//
// View: {multiperiod: chooser, subtype: {value, options} or null, multiplier: chooser or
//        null} with chooser = {label, value, options: [{value, label}], okText, cancelText}.

#include <expected>
#include <optional>
#include <string_view>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/game_table.h"

namespace qm73 {

// 多期 offers 1期 .. this many.
inline constexpr int kMostPeriods = 10;

// The options lowest..highest, each labelled with the number followed by unit ("3期").
Json numberedOptions(int lowest, int highest, std::string_view unit);

class PackageChoices {
 public:
  explicit PackageChoices(const GameSpec& game) : hasSubtype_(hasPlayType(game)) {}

  // True for the two games whose bet size is the chosen play type.
  bool hasSubtype() const noexcept { return hasSubtype_; }
  int multiperiod() const noexcept { return multiperiod_; }
  int subtype() const noexcept { return subtype_; }
  int multiplier() const noexcept { return multiplier_; }
  // The play type and multiple an order of this game carries: values only where the game
  // has them.
  std::optional<int> orderSubtype() const;
  std::optional<int> orderMultiplier() const;

  Json view() const;
  // Carries out a choice event; no value when the op is not a choice. Refused with
  // bad-arguments for a value out of its range or a choice the game does not offer.
  std::optional<std::expected<void, BridgeError>> handle(const Json& event);

 private:
  bool hasSubtype_;
  int multiperiod_ = 1;
  int subtype_ = 2;
  int multiplier_ = 1;
};

// The value of a choice event, a whole number within lowest..highest.
std::expected<int, BridgeError> choiceValue(const Json& event, int lowest, int highest);

}  // namespace qm73
