#pragma once
// What every package screen opens with: the game of its route and, so that the number
// grid is laid out right from the first drawing, the window's width.
//   {"lottoType": "649", "windowWidth": 1152}   windowWidth optional

#include <expected>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/game_table.h"

namespace qm73 {

struct PackageScreenInputs {
  LottoType lottoType;
  int windowWidth;
};

// Refused with bad-arguments for a lottoType that names no game or a width that is no
// window width.
std::expected<PackageScreenInputs, BridgeError> readPackageScreenInputs(const Json& args);

}  // namespace qm73
