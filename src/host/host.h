#pragma once
// The desktop host: the process's windows and the web engine that draws the interface in
// them. One small interface, one implementation per engine (webkitgtk_*.cpp here); the
// start-up code sees only this.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/command_table.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

// One top-level window showing one web page.
struct WindowSpec {
  std::string label;  // unique among the open windows
  std::string url;
  std::string title;
  int width = 0;  // client size in logical pixels
  int height = 0;
  bool resizable = false;
};

struct HostSettings {
  std::string identifier;       // names the per-user profile folders and the window class
  std::string applicationName;  // what the desktop shows as the program's name
  std::string applicationVersion;
  // Where the interface's pages live. The main window may show nothing else, and only
  // pages there reach the bridge.
  std::string interfaceOrigin;
  WindowSpec mainWindow;
  bool developerTools = false;  // the web inspector, for development builds only
};

class Host {
 public:
  virtual ~Host() = default;

  // Opens an independent window with no bridge. Refused while a window with the same
  // label is open.
  virtual std::expected<void, std::string> openWindow(const WindowSpec& spec) = 0;

  // The interface cannot go on: closes every window, and run() ends with the fatal report
  // (reportFatalError) and status 1. Only the first call counts.
  virtual void fail(std::string detail) = 0;

  // Shows the main window and runs the event loop until the last window closes; returns
  // the process's exit status.
  virtual int run() = 0;
};

// The engine's host. store and documents answer the addresses under the store's own
// origin, documents first. commands and documents must outlive the host.
std::expected<std::unique_ptr<Host>, std::string> createHost(HostSettings settings, const CommandTable& commands,
                                                             AssetStore store, TemporaryDocuments& documents);

// The one report of a host that cannot start or cannot go on: standard error always, a
// message box as well when a display is there to show it. detail says why, for the log.
void reportFatalError(std::string_view detail);

inline constexpr std::string_view kFatalErrorText = "an error occurred while running the application";

}  // namespace qm73
