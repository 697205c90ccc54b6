#pragma once
// The budget of the limit package, "包牌金額": the game's four preset amounts, at most one
// amount the operator typed in as a fifth, and the amount chosen. The last option of the
// drop-down, "自行設定金額", asks for an amount in a prompt.
//
// Events (the owning screen passes them on):
//   {"op": "packageLimitChanged", "value": amount or -1}   a drop-down choice
//   {"op": "customPackageLimit", "value": "text"}          the prompt confirmed, as typed
//   {"op": "customPackageLimitCancelled"}                  the prompt closed otherwise
//
// View: a chooser {label, value, options: [{value, label}], okText, cancelText}.

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/game_table.h"
#include "screens/core/effects.h"

namespace qm73 {

class PackageLimitAmounts {
 public:
  // The value of "自行設定金額" while its prompt is open.
  static constexpr int kCustom = -1;
  static constexpr int kHighest = 200'000;

  PackageLimitAmounts(const LottoType& lottoType, const GameSpec& game);

  const std::vector<int>& packageLimits() const noexcept { return packageLimits_; }
  // The chosen budget in 元, or kCustom while the prompt is open.
  int packageLimit() const noexcept { return packageLimit_; }

  // A listed amount becomes the budget; kCustom answers with the prompt.
  std::expected<Effects, BridgeError> packageLimitChanged(int value);
  // The typed amount, read as a number, becomes the fifth option and the budget (a
  // fraction in whole 元 below it), or is refused with a toast and the budget goes back
  // to the first preset.
  Effects handleCustomPackageLimit(const std::string& typed);
  void selectFirstPreset() noexcept { packageLimit_ = packageLimits_.front(); }

  Json view() const;
  // Carries out an amount event; no value when the op is not one of them.
  std::optional<std::expected<Effects, BridgeError>> handle(const Json& event);

 private:
  int costPerDraw_;
  std::vector<int> packageLimits_;
  int packageLimit_;
};

}  // namespace qm73
