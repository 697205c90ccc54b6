/*
 * Models the home screen: the game selector, the package tiles and a background setup check.
 * Events enter through handle(), which either changes the state that view() reads or returns
 * effects such as navigation. A full-coverage tile opens a run in run_ and shows its dialogs;
 * their answer comes back as a "packageAll" event, which builds the order and passes it to
 * orders_. The run must be open when that answer arrives.
 */
#include "screens/home/home_page.h"

#include <array>
#include <utility>

#include "bridge/arguments.h"
#include "screens/home/package_all_run.h"

namespace qm73 {
namespace {

// The selector's own labels; shorter than some display names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSelectorOptions{
    {{"649", "大樂透"}, {"638", "威力彩"}, {"539", "539"}, {"6492", "49樂合"}, {"5392", "39樂合"}}};

constexpr std::string_view kTileFolder = "assets/drawable-hdpi/";

}  // namespace

HomePage::HomePage(std::string appUpdateDate, std::shared_ptr<OrderHandOver> orders, SetupCheck setupCheck,
                   ScreenUpdater updater)
    : appUpdateDate_(std::move(appUpdateDate)),
      orders_(std::move(orders)),
      setupCheck_(std::move(setupCheck)),
      updater_(std::move(updater)) {}

Effects HomePage::start() {
  checkSetup();
  return Effects::array();
}

void HomePage::checkSetup() {
  checking_ = true;
  // The number marks this check as the latest, so that an older one finishing afterwards can be
  // told apart.
  const auto check = ++lastCheck_;
  // setupCheck and updater are copied for the work to use. The check runs while the posted update
  // is being built, before post(); "this" is touched only inside the update, which runs on the UI
  // thread and only if the screen is still open.
  checks_.start([check, setupCheck = setupCheck_, updater = updater_, this](std::stop_token) {
    updater.post([this, check, line = setupCheck()]() mutable { return receiveSetupLine(check, std::move(line)); });
  });
}

Effects HomePage::receiveSetupLine(std::uint64_t check, std::optional<std::string> line) {
  // With checks 1 and 2 started, the line of check 1 finds lastCheck_ at 2 and is dropped;
  // checking_ stays true until check 2 reports.
  if (check != lastCheck_) return Effects::array();
  setupLine_ = std::move(line);
  checking_ = false;
  return Effects::array();
}

// A missing setup line becomes null.
Json HomePage::view() const {
  Json options = Json::array();
  for (const auto& [value, label] : kSelectorOptions) options.push_back({{"value", value}, {"label", label}});
  return {{"title", "彩瑤星"},
          {"journalLabel", "今日紀錄"},
          {"settingsLabel", "設定"},
          {"setup", setupLine_ ? Json{{"text", *setupLine_}, {"action", "前往設定"}} : Json(nullptr)},
          {"heading", "選擇彩券及包牌"},
          {"lottoTypes", std::move(options)},
          {"selectedLottoType", selectedLottoType_},
          {"rows", Json::array({tileRowJson(1), tileRowJson(2)})},
          {"footer", "App更新時間 " + appUpdateDate_},
          {"packageAllOpen", run_.has_value()}};
}

Json HomePage::tileRowJson(int row) const {
  Json tiles = Json::array();
  for (const auto& tile : PACKAGE_TILES) {
    // Row and visibility are both tested against the current game: for "649" row 2 holds only
    // "packageallplus", for "638" also "packageallbig".
    if (tile.row != row || !isTileShown(tile, selectedLottoType_)) continue;
    tiles.push_back(
        {{"id", tile.id}, {"name", tile.name}, {"image", std::string(kTileFolder) + std::string(tile.id) + ".png"}});
  }
  return tiles;
}

EventResult HomePage::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "selectLottoType") {
    const auto selected = selectLottoType(argument<std::string>(event, "lottoType"));
    if (!selected) return std::unexpected(selected.error());
    return Effects::array();
  }
  if (op == "clickTile") return clickTile(argument<std::string>(event, "tile"));
  // The first answer from the dialogs has no "confirmed" field and so counts as false.
  if (op == "packageAll") return packageAll(argument<Json>(event, "values"), argumentOr(event, "confirmed", false));
  if (op == "openJournal") return navigateIfTakingTaps("/order-journal");
  if (op == "openSettings") return navigateIfTakingTaps("/settings");
  if (op == "checkSetup") {
    checkSetup();
    return Effects::array();
  }
  if (op == "packageAllCancel") {
    packageAllCancel();
    return Effects::array();
  }
  return std::unexpected(unknownEvent(event));
}

std::expected<void, BridgeError> HomePage::selectLottoType(std::string_view lottoType) {
  if (!findGame(lottoType)) {
    return std::unexpected(BridgeError{error_code::kBadArguments, "no game has the code " + std::string(lottoType)});
  }
  // A valid code that comes while no taps are taken is ignored without a refusal; an unknown code
  // is refused either way.
  if (takesTaps()) selectedLottoType_ = lottoType;
  return {};
}

EventResult HomePage::clickTile(std::string_view tileId) {
  const PackageTile* tile = findTile(tileId);
  // Visibility is checked again because a click may name a tile that the selected game hides, such
  // as "packageallbig" under "649".
  if (!tile || !isTileShown(*tile, selectedLottoType_)) {
    return std::unexpected(BridgeError{error_code::kBadArguments,
                                       "no tile " + std::string(tileId) + " is shown for " + selectedLottoType_});
  }
  if (!takesTaps()) return Effects::array();
  if (const auto* all = std::get_if<PackageAllAction>(&tile->action)) {
    return packageAllClick(all->genFullZone2, all->plusMode);
  }
  // TileAction has just two alternatives, so this get cannot throw once the first is ruled out.
  // "packagesmart" under "649" leads to "/package-smart/649".
  return navigateForward(std::get<NavigateForwardAction>(tile->action).path);
}

// Unlike navigateForward(), this sends the path as it is, with no game appended.
Effects HomePage::navigateIfTakingTaps(std::string path) const {
  if (!takesTaps()) return Effects::array();
  return Effects::array({effect::navigateForward(std::move(path))});
}

Effects HomePage::navigateForward(std::string_view path) const {
  return Effects::array({effect::navigateForward(std::string(path) + "/" + selectedLottoType_)});
}

Effects HomePage::packageAllClick(bool genFullZone2, bool plusMode) {
  // The run keeps its own copy of the game, so the answer is read for the game the dialogs were
  // built for.
  run_ =
      PackageAllRun{.lottoType = selectedLottoType_, .variant = {.genFullZone2 = genFullZone2, .plusMode = plusMode}};
  return Effects::array({effect::choiceDialogs(packageAllDialogs(run_->lottoType, run_->variant),
                                               {{"op", "packageAll"}}, {{"op", "packageAllCancel"}})});
}

EventResult HomePage::packageAll(const Json& values, bool confirmed) {
  if (!run_) return std::unexpected(BridgeError{error_code::kBadArguments, "no full-coverage run is open"});
  // The run ends with this answer, whatever it holds, unless the order asks first: its
  // dialogs are closed.
  const PackageAllRun run = *std::exchange(run_, std::nullopt);
  const auto choices = readPackageAllChoices(run.lottoType, run.variant, values);
  if (!choices) return std::unexpected(choices.error());
  auto order = packageAllOrder(run.lottoType, run.variant, *choices);
  run_ = run;  // while the order asks first, its dialog belongs to the run
  // The answer event repeats the values, so a confirmed reply can rebuild the same order from
  // them. The totals are taken from the order first; the callback, which holds it by reference,
  // moves it out and ends the run only when called.
  return orders_.send(orderTotals(order),
                      {.confirmed = confirmed,
                       .answer = {{"op", "packageAll"}, {"values", values}},
                       .cancel = {{"op", "packageAllCancel"}}},
                      tileName(run.variant), [&] {
                        run_.reset();
                        return std::move(order);
                      });
}

}  // namespace qm73
