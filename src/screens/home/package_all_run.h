#pragma once
// One run of the full-coverage package from a home-screen tile: the choice dialogs the
// variant asks, the answers read back from them, and the order the result screen opens
// with. The home screen keeps the run from the tap on its tile until its dialogs close.

#include <expected>
#include <vector>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/game_table.h"
#include "model/package_all_draws.h"
#include "model/random_source.h"
#include "screens/core/effects.h"
#include "screens/core/package_tiles.h"
#include "screens/result/qrcode_result_order.h"

namespace qm73 {

struct PackageAllChoices {
  int multiperiod;  // 1..10
  int lineSize;     // the bet size, or in the plus variant one to three more
  Zone2Choice zone2Choice;
};

// The dialogs in the order they are shown: "請選擇多期" always, "請選擇連碰數" in the plus
// variant, "請選擇第二區號碼" for "638" outside the full-zone-2 variant.
// Requires a game with a bet size of its own.
std::vector<effect::ChoiceDialog> packageAllDialogs(const LottoType& lottoType, PackageAllAction variant);

// The values the dialogs were confirmed with, one per dialog in order. Refused with
// bad-arguments unless each is one of its dialog's options.
std::expected<PackageAllChoices, BridgeError> readPackageAllChoices(const LottoType& lottoType,
                                                                    PackageAllAction variant, const Json& values);

// New lines for the choices, and the result screen's inputs: a system order when a line
// holds more than a bet, or every second-zone number.
Order packageAllOrder(const LottoType& lottoType, PackageAllAction variant, const PackageAllChoices& choices,
                      RandomSource& source = defaultRandomSource());

}  // namespace qm73
