/*
 * Answers questions about the constant tile table: whether a tile is visible for a game, and which
 * tile has a given id or runs a given full-coverage variant. The lookups scan the table in order
 * and return the first match, pointing into static data that is never freed.
 */
#include "screens/core/package_tiles.h"

#include <algorithm>

namespace qm73 {

bool isTileShown(const PackageTile& tile, std::string_view lottoType) noexcept {
  switch (tile.shownFor) {
    case ShownFor::allGames:
      return true;
    case ShownFor::gamesWithoutPlayType:
      return lottoType != "6492" && lottoType != "5392";
    case ShownFor::only638:
      return lottoType == "638";
  }
  // Reached only by a value outside the enumerators, which hides the tile.
  return false;
}

const PackageTile* findTile(std::string_view id) noexcept {
  for (const auto& tile : PACKAGE_TILES) {
    if (tile.id == id) return &tile;
  }
  return nullptr;
}

// The pointer is used unchecked, so an unknown id is undefined behaviour.
std::string_view tileName(std::string_view id) { return findTile(id)->name; }

std::string_view tileName(PackageAllAction variant) {
  // Tiles that navigate hold the other alternative, so get_if gives null and they are skipped.
  // {false, true} finds "packageallplus".
  const auto found = std::ranges::find_if(PACKAGE_TILES, [variant](const PackageTile& tile) {
    const auto* action = std::get_if<PackageAllAction>(&tile.action);
    return action && *action == variant;
  });
  return found->name;
}

}  // namespace qm73
