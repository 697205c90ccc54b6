#pragma once
// The home screen: the operator picks a game and a package method.
//
// Events:
//   {"op": "selectLottoType", "lottoType": "638"}   the game selector
//   {"op": "clickTile", "tile": "packagesystem"}      a click on a shown tile
//   {"op": "packageAll", "genFullZone2": false, "plusMode": true, "values": [3, 7]}
//       the full-coverage dialogs confirmed, one value per dialog in order
//
// View: {title, heading, lottoTypes: [{value, label}], selectedLottoType,
//        rows: [[{id, name, image}] x 2] (shown tiles only, left-packed), footer}

#include <memory>
#include <string>
#include <string_view>

#include "model/game_table.h"
#include "screens/order_hand_over.h"
#include "screens/package_tiles.h"
#include "screens/screen.h"

namespace qm73 {

class HomePage final : public Screen {
 public:
  HomePage(std::string appUpdateDate, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  const LottoType& selectedLottoType() const noexcept { return selectedLottoType_; }
  // Refused (and nothing changes) for a text that names no game.
  std::expected<void, BridgeError> selectLottoType(std::string_view lottoType);
  // Starts the tile's action; refused for a tile not shown for the selected game.
  EventResult clickTile(std::string_view tileId) const;
  // Moves forward to path + "/" + the selected game.
  Effects navigateForward(std::string_view path) const;
  // The full-coverage package for the selected game: its choice dialogs, whose
  // confirmation comes back as the packageAll event.
  Effects packageAllClick(bool genFullZone2, bool plusMode) const;
  // New lines for the confirmed choices, handed over to the result screen. Refused for a
  // variant no shown tile runs, or values the dialogs did not offer.
  EventResult packageAll(PackageAllAction variant, const Json& values);

 private:
  Json tileRowJson(int row) const;

  LottoType selectedLottoType_ = "649";
  std::string appUpdateDate_;
  std::shared_ptr<OrderHandOver> orders_;
};

}  // namespace qm73
