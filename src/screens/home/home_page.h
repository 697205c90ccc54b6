#pragma once
// The home screen: the operator picks a game and a package method.
//
// Events:
//   {"op": "selectLottoType", "lottoType": "638"}   the game selector
//   {"op": "clickTile", "tile": "packagesystem"}      a click on a shown tile
//   {"op": "packageAll", "values": [3, 7]}           the full-coverage dialogs confirmed,
//                                                    one value per dialog in order;
//                                                    "confirmed": true once a large order
//                                                    was confirmed (order_hand_over.h)
//   {"op": "packageAllCancel"}                       the dialogs closed any other way
//   {"op": "openJournal"}                            "今日紀錄": the journal's list
//
// A full-coverage run is pinned to the game and tile that started it: its order is made
// for them, whatever was tapped while its dialogs came and went. From the tap on its tile
// until its dialogs close, and while the home screen's order is open, the home screen
// takes no other tap: a game or tile chosen then changes nothing, without a word. The
// view lays a layer over the screen for the run's whole length, so such taps seldom reach
// the model; a stray tap between two dialogs then neither ends the run nor changes it.
//
// View: {title, journalLabel, heading, lottoTypes: [{value, label}], selectedLottoType,
//        rows: [[{id, name, image}] x 2] (shown tiles only, left-packed), footer,
//        packageAllOpen (a run's dialogs are up)}

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_table.h"
#include "screens/core/package_tiles.h"
#include "screens/core/screen.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class HomePage final : public Screen {
 public:
  // A run as its tile started it: the game then selected and the tile's variant.
  struct PackageAllRun {
    LottoType lottoType;
    PackageAllAction variant;
  };

  HomePage(std::string appUpdateDate, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  const LottoType& selectedLottoType() const noexcept { return selectedLottoType_; }
  // Refused (and nothing changes) for a text that names no game; ignored while the home
  // screen takes no taps.
  std::expected<void, BridgeError> selectLottoType(std::string_view lottoType);
  // Starts the tile's action; refused for a tile not shown for the selected game, and
  // ignored while the home screen takes no taps.
  EventResult clickTile(std::string_view tileId);
  // Moves forward to path + "/" + the selected game.
  Effects navigateForward(std::string_view path) const;
  // Starts a full-coverage run for the selected game: its choice dialogs, whose
  // confirmation comes back as the packageAll event.
  Effects packageAllClick(bool genFullZone2, bool plusMode);
  // Ends the run: new lines for the confirmed choices, handed over to the result screen;
  // a large order not yet confirmed keeps the run open and asks first. Refused when no
  // run is open, or for values the dialogs did not offer.
  EventResult packageAll(const Json& values, bool confirmed = false);
  // Ends the run with nothing made.
  void packageAllCancel() noexcept { run_.reset(); }

  // No run's dialogs are up and no order of the home screen's is open.
  bool takesTaps() const noexcept { return !run_ && !orders_.orderOpen(); }
  const std::optional<PackageAllRun>& packageAllRun() const noexcept { return run_; }

 private:
  Json tileRowJson(int row) const;

  LottoType selectedLottoType_ = "649";
  std::optional<PackageAllRun> run_;
  std::string appUpdateDate_;
  OrderSender orders_;  // one order at a time
};

}  // namespace qm73
