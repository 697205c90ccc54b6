#pragma once
// The seven package tiles of the home screen, in their two rows, with the games each is
// shown for and what a click on it does.

#include <array>
#include <string_view>
#include <variant>

namespace qm73 {

// Runs the full-coverage package on the home screen itself.
struct PackageAllAction {
  bool genFullZone2;
  bool plusMode;

  friend constexpr bool operator==(const PackageAllAction&, const PackageAllAction&) = default;
};
// Opens a package screen: the path, followed by "/" and the selected game.
struct NavigateForwardAction {
  std::string_view path;
};
using TileAction = std::variant<PackageAllAction, NavigateForwardAction>;

enum class ShownFor {
  allGames,
  gamesWithoutPlayType,  // hidden for "6492" and "5392"
  only638,
};

struct PackageTile {
  std::string_view id;    // the image's base name, e.g. "packagesystem"
  std::string_view name;  // the caption its badge carries
  int row;                // 1 or 2
  ShownFor shownFor;
  TileAction action;
};

inline constexpr std::array<PackageTile, 7> PACKAGE_TILES{{
    {"packageall", "小全餐", 1, ShownFor::gamesWithoutPlayType,
     PackageAllAction{.genFullZone2 = false, .plusMode = false}},
    {"packagesmart", "聰明包牌", 1, ShownFor::gamesWithoutPlayType, NavigateForwardAction{"/package-smart"}},
    {"packagelimit", "隨意包牌", 1, ShownFor::gamesWithoutPlayType, NavigateForwardAction{"/package-limit"}},
    {"packagecylinder", "立柱包牌", 1, ShownFor::allGames, NavigateForwardAction{"/package-groups"}},
    {"packagesystem", "系統投注", 1, ShownFor::allGames, NavigateForwardAction{"/package-system"}},
    {"packageallbig", "大全餐", 2, ShownFor::only638, PackageAllAction{.genFullZone2 = true, .plusMode = false}},
    {"packageallplus", "連碰全餐", 2, ShownFor::gamesWithoutPlayType,
     PackageAllAction{.genFullZone2 = false, .plusMode = true}},
}};

// The visibility rule, for a game code.
bool isTileShown(const PackageTile& tile, std::string_view lottoType) noexcept;

// The tile with that id, or nullptr.
const PackageTile* findTile(std::string_view id) noexcept;

// The name of the tile with that id, as the journal keeps it with each order; the tile
// must exist.
std::string_view tileName(std::string_view id);
// The name of the full-coverage tile that runs this variant.
std::string_view tileName(PackageAllAction variant);

}  // namespace qm73
