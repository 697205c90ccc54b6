/*
 * Resolves a game code to the game's name and shows it in a header with a way back home.
 */
#include "screens/package_header_page.h"

#include "model/game_table.h"

namespace qm73 {

// The title is put together here once, so the page owns its text and keeps no reference to the
// game.
std::expected<std::unique_ptr<Screen>, BridgeError> PackageHeaderPage::open(std::string_view titlePrefix,
                                                                           const Json& args) {
  const auto lottoType = args.at("lottoType").get<std::string>();
  const GameSpec* game = findGame(lottoType);
  if (!game) return std::unexpected(BridgeError{error_code::kBadArguments, "no game has the code " + lottoType});
  return std::make_unique<PackageHeaderPage>(std::string(titlePrefix) + std::string(game->name));
}

Json PackageHeaderPage::view() const { return {{"title", title_}, {"backHref", "/home"}}; }

}  // namespace qm73
