#pragma once
// The bridge of the main window: a relay script in the top frame of the interface's own
// page, and that page's web messages answered from the command table. WebView2 gives a
// message no reply of its own, so the relay passes the page's call text on with the id
// the page gave it, and the host's reply carries that id back. Nothing else reaches the
// table: a message from any other origin is dropped, frames' messages come through
// events of their own that the host never attaches, and print windows have web
// messages off.

#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "bridge/command_table.h"
#include "host/webview2_com.h"

namespace qm73 {

// The page the bridge's replies go to, for as long as the host holds it; a reply that
// comes later (the page's window closed, the host ending) is dropped.
using BridgePage = std::shared_ptr<ComRef<ICoreWebView2>>;

using RelayAdded = std::move_only_function<void(std::expected<void, std::string>)>;

// Adds the relay for pages on origin to view and answers their calls from commands.
// relayAdded hears, through the thread's messages, once the relay runs in the pages
// view loads from then on. commands must outlive the returned page.
BridgePage attachBridge(ICoreWebView2* view, const CommandTable& commands, std::string origin, RelayAdded relayAdded);

}  // namespace qm73
