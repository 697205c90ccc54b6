#pragma once
// The home screen: the operator picks a game and a package method.
//
// Events:
//   {"op": "selectLottoType", "lottoType": "638"}   the game selector
//   {"op": "clickTile", "tile": "packagesystem"}      a click on a shown tile
//
// View: {title, heading, lottoTypes: [{value, label}], selectedLottoType,
//        rows: [[{id, name, image}] x 2] (shown tiles only, left-packed), footer}

#include <string>
#include <string_view>

#include "model/game_table.h"
#include "screens/package_tiles.h"
#include "screens/screen.h"

namespace qm73 {

class HomePage final : public Screen {
 public:
  explicit HomePage(std::string appUpdateDate);

  Json view() const override;
  EventResult handle(const Json& event) override;

  const LottoType& selectedLottoType() const noexcept { return selectedLottoType_; }
  // Refused (and nothing changes) for a text that names no game.
  std::expected<void, BridgeError> selectLottoType(std::string_view lottoType);
  // Starts the tile's action; refused for a tile not shown for the selected game.
  EventResult clickTile(std::string_view tileId) const;
  // Moves forward to path + "/" + the selected game.
  Effects navigateForward(std::string_view path) const;
  // The full-coverage package for the selected game.
  Effects packageAllClick(bool genFullZone2, bool plusMode) const;

 private:
  Json tileRowJson(int row) const;

  LottoType selectedLottoType_ = "649";
  std::string appUpdateDate_;
};

}  // namespace qm73
