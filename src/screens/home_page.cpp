/*
 * Keeps the selected game and derives the rest of the home screen from it. The view filters the
 * tile table by that game, and a click is checked with the same isTileShown test before its action
 * runs. Selecting a game changes only this state, while a click returns effects and leaves the
 * state alone.
 */
#include "screens/home_page.h"

namespace qm73 {
namespace {

// The selector's own labels; shorter than some display names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSelectorOptions{{
    {"649", "大樂透"}, {"638", "威力彩"}, {"539", "539"}, {"6492", "49樂合"}, {"5392", "39樂合"}}};

constexpr std::string_view kTileFolder = "assets/drawable-hdpi/";

// Lands with the full-coverage package; until then its tiles only say so.
constexpr std::string_view kNotAvailableYet = "此功能尚未開放";

}  // namespace

HomePage::HomePage(std::string appUpdateDate) : appUpdateDate_(std::move(appUpdateDate)) {}

Json HomePage::view() const {
  Json options = Json::array();
  for (const auto& [value, label] : kSelectorOptions) options.push_back({{"value", value}, {"label", label}});
  return {{"title", "彩瑤星"},
          {"heading", "選擇彩券及包牌"},
          {"lottoTypes", std::move(options)},
          {"selectedLottoType", selectedLottoType_},
          {"rows", Json::array({tileRowJson(1), tileRowJson(2)})},
          {"footer", "App更新時間 " + appUpdateDate_}};
}

// Rows count from 1 and view asks for 1 and 2, so a tile with another row number does not appear.
// A row with no shown tile is an empty array.
Json HomePage::tileRowJson(int row) const {
  Json tiles = Json::array();
  for (const auto& tile : PACKAGE_TILES) {
    if (tile.row != row || !isTileShown(tile, selectedLottoType_)) continue;
    // The tile's id doubles as its image's file name: "packagesystem" becomes
    // assets/drawable-hdpi/packagesystem.png.
    tiles.push_back({{"id", tile.id}, {"name", tile.name}, {"image", std::string(kTileFolder) + std::string(tile.id) + ".png"}});
  }
  return tiles;
}

EventResult HomePage::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "selectLottoType") {
    const auto selected = selectLottoType(event.at("lottoType").get<std::string>());
    if (!selected) return std::unexpected(selected.error());
    return Effects::array();
  }
  if (op == "clickTile") return clickTile(event.at("tile").get<std::string>());
  return std::unexpected(unknownEvent(event));
}

std::expected<void, BridgeError> HomePage::selectLottoType(std::string_view lottoType) {
  // Checked before the assignment, so a refused code leaves the earlier selection in place.
  if (!findGame(lottoType)) {
    return std::unexpected(BridgeError{error_code::kBadArguments, "no game has the code " + std::string(lottoType)});
  }
  selectedLottoType_ = lottoType;
  return {};
}

EventResult HomePage::clickTile(std::string_view tileId) const {
  const PackageTile* tile = findTile(tileId);
  // The null test must come first, as isTileShown needs a tile. An id that is in the table but
  // hidden for the selected game is refused like an unknown one.
  if (!tile || !isTileShown(*tile, selectedLottoType_)) {
    return std::unexpected(BridgeError{error_code::kBadArguments,
                                       "no tile " + std::string(tileId) + " is shown for " + selectedLottoType_});
  }
  if (const auto* all = std::get_if<PackageAllAction>(&tile->action)) {
    return packageAllClick(all->genFullZone2, all->plusMode);
  }
  // Reached when the action is not the full-coverage one; std::get throws if it is not a
  // NavigateForwardAction either.
  return navigateForward(std::get<NavigateForwardAction>(tile->action).path);
}

Effects HomePage::navigateForward(std::string_view path) const {
  return Effects::array({effect::navigateForward(std::string(path) + "/" + selectedLottoType_)});
}

Effects HomePage::packageAllClick(bool /*genFullZone2*/, bool /*plusMode*/) const {
  return Effects::array({effect::toast(std::string(kNotAvailableYet))});
}

}  // namespace qm73
