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
//   {"op": "openSettings"}                           "設定", in the bar or in the setup
//                                                    line
//   {"op": "checkSetup"}                             the home screen shown again (after
//                                                    設定): the setup is read again
//
// The counter's setup (its settings and secrets, issuance/counter_setup.h) is read on a
// worker as the screen opens, so the first screen never waits for a keyring; while it is
// read the screen is busy, and then the setup line says what is missing before any sale,
// or nothing.
//
// A full-coverage run is pinned to the game and tile that started it: its order is made
// for them, whatever was tapped while its dialogs came and went. From the tap on its tile
// until its dialogs close, and while the home screen's order is open, the home screen
// takes no other tap: a game or tile chosen then changes nothing, without a word. The
// view lays a layer over the screen for the run's whole length, so such taps seldom reach
// the model; a stray tap between two dialogs then neither ends the run nor changes it.
//
// View: {title, journalLabel, settingsLabel, setup: {text, action} or null, heading,
//        lottoTypes: [{value, label}], selectedLottoType,
//        rows: [[{id, name, image}] x 2] (shown tiles only, left-packed), footer,
//        packageAllOpen (a run's dialogs are up)}

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/request_workers.h"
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

  // The home screen's line on the counter's setup, or none when it can sell; it may block.
  using SetupCheck = std::function<std::optional<std::string>()>;

  HomePage(std::string appUpdateDate, std::shared_ptr<OrderHandOver> orders, SetupCheck setupCheck,
           ScreenUpdater updater);

  Json view() const override;
  // Starts the first reading of the setup.
  Effects start() override;
  EventResult handle(const Json& event) override;
  // While the setup is being read.
  bool busy() const override { return checking_; }

  // Reads the setup again; an earlier reading still under way is then dropped.
  void checkSetup();
  const std::optional<std::string>& setupLine() const noexcept { return setupLine_; }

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

  Effects receiveSetupLine(std::uint64_t check, std::optional<std::string> line);
  // Moves forward to path, when the home screen takes taps.
  Effects navigateIfTakingTaps(std::string path) const;

  LottoType selectedLottoType_ = "649";
  std::optional<PackageAllRun> run_;
  std::string appUpdateDate_;
  OrderSender orders_;  // one order at a time
  SetupCheck setupCheck_;
  ScreenUpdater updater_;
  std::optional<std::string> setupLine_;
  std::uint64_t lastCheck_ = 0;  // the reading whose answer counts
  bool checking_ = false;
  RequestWorkers checks_;  // last: stopped and joined before the rest goes
};

}  // namespace qm73
