#pragma once
// The commands only the desktop host offers, besides the application's own table.

#include "bridge/command_table.h"
#include "host/host.h"

namespace qm73 {

// The print window window.open's arguments {id, url, title} ask for: labelled
// "print_window_" + id, 800 x 600, not resizable.
std::expected<WindowSpec, std::string> printWindowSpecFromArgs(const Json& args);

// "window.open" {id, url, title}: opens a print window; settles null once it exists, or
// fails naming the label when a window with it is open.
// "app.fatal" {detail}: the interface cannot go on (its first screen did not open); the
// host ends with its fatal report, detail going to the log. Settles null.
// host must outlive table.
void registerHostCommands(CommandTable& table, Host& host);

}  // namespace qm73
