#pragma once
// What a view of the program may do, set once its view exists: the engine's own
// settings, and the refusals that keep the windows the host's. No view opens a window
// of its own (window.open, a link's target): only the host's command opens one.

#include <expected>
#include <optional>
#include <string>

#include "host/webview2_com.h"

namespace qm73 {

struct ViewPolicy {
  std::optional<std::string> confinedTo;  // the only origin the view may navigate to
  bool webMessages = false;               // the bridge's channel (the main window's alone)
  bool browserKeys = false;               // reload, find, print of the page and the like
  bool developerTools = false;            // DevTools and the context menu, for development builds
  // "name/version", added to the user agent, so the services the print windows reach can
  // tell the caller.
  std::string applicationTag;
};

// Page zoom is off in every view, by keys, wheel and pinch.
std::expected<void, std::string> applyViewPolicy(ICoreWebView2* view, const ViewPolicy& policy);

}  // namespace qm73
