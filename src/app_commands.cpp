#include "app_commands.h"

#include "bridge/game_commands.h"

namespace qm73 {

void registerAppCommands(CommandTable& table, UiDispatcher& /*ui*/) { registerGameCommands(table); }

}  // namespace qm73
