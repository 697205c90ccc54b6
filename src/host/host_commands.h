#pragma once
// The commands only the desktop host offers, besides the application's own table.

#include "bridge/command_table.h"
#include "host/host.h"

namespace qm73 {

// Parses window.open's arguments {label, url, title, width, height, resizable}.
std::expected<WindowSpec, std::string> windowSpecFromArgs(const Json& args);

// "window.open": opens a print window; settles null once it exists, or fails naming the
// label when a window with it is open. host must outlive table.
void registerHostCommands(CommandTable& table, Host& host);

}  // namespace qm73
