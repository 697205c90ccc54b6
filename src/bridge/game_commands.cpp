/*
 * Builds a JSON array from LOTTO_CONSTANTS and answers game.table with it, afresh on each call, so
 * nothing is cached or shared.
 */
#include "bridge/game_commands.h"

#include "model/game_table.h"

namespace qm73 {
namespace {

Json gameTableJson() {
  // Starting from an explicit array makes an empty table answer [] instead of null.
  Json games = Json::array();
  for (const auto& [lottoType, spec] : LOTTO_CONSTANTS) {
    games.push_back({{"lottoType", lottoType},
                     {"name", spec.name},
                     {"numbersCount", spec.numbersCount},
                     {"selectCount", spec.selectCount},
                     {"systemMaxSelectCount", spec.systemMaxSelectCount},
                     {"costPerDraw", spec.costPerDraw}});
  }
  return games;
}

}  // namespace

void registerGameCommands(CommandTable& table) {
  table.add("game.table", [](const Json&) -> CommandResult { return gameTableJson(); });
}

}  // namespace qm73
