#pragma once
#include "bridge/command_table.h"

namespace qm73 {

// "game.table": the five games with their constants, in selector order.
void registerGameCommands(CommandTable& table);

}  // namespace qm73
