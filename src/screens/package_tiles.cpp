/*
 * Decides which package tiles a game's screen shows and finds a tile by its id, both from the
 * PACKAGE_TILES table.
 */
#include "screens/package_tiles.h"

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
  // Reached only for a value that no case lists; such a tile stays hidden.
  return false;
}

const PackageTile* findTile(std::string_view id) noexcept {
  for (const auto& tile : PACKAGE_TILES) {
    if (tile.id == id) return &tile;
  }
  return nullptr;
}

}  // namespace qm73
