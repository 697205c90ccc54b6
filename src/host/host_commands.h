#pragma once
// The commands only the desktop host offers, besides the application's own table.

#include "bridge/command_table.h"
#include "host/host.h"

namespace qm73 {

// Parses window.open's arguments {label, url, title, width, height, resizable}.
std::expected<WindowSpec, std::string> windowSpecFromArgs(const Json& args);

// "window.open": opens a print window; settles null once it exists, or fails naming the
// label when a window with it is open.
// "app.fatal" {detail}: the interface cannot go on (its first screen did not open); the
// host ends with its fatal report, detail going to the log. Settles null.
// host must outlive table.
void registerHostCommands(CommandTable& table, Host& host);

}  // namespace qm73
