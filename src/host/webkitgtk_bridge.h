#pragma once
// The bridge transport of the main window: a relay script in an isolated script world,
// in the top frame of the interface's own pages only, forwards the page's calls to the
// command table and hands each settlement back. Nothing else (frames, other origins)
// can reach the handler.

#include <webkit2/webkit2.h>

#include <string_view>

#include "bridge/command_table.h"
#include "host/gobject_ptr.h"

namespace qm73 {

// commands must outlive the manager. origin is where the relay may run.
GObjectPtr<WebKitUserContentManager> createBridgeContentManager(const CommandTable& commands, std::string_view origin);

}  // namespace qm73
