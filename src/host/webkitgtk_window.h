#pragma once
// One top-level window holding one web view. WebKitGTK binds no page-zoom keys of its
// own, and these windows add none.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "host/host.h"

namespace qm73 {

struct WebWindow {
  GtkWindow* window;
  WebKitWebView* view;
};

struct WebViewSetup {
  WebKitWebContext* context;
  WebKitUserContentManager* content;      // the bridge for the main window, an empty one otherwise
  std::optional<std::string> confinedTo;  // the only origin the view may navigate to
  bool developerTools = false;
  // Added to the user agent, so the services the print windows reach can tell the caller.
  std::string applicationName;
  std::string applicationVersion;
};

// A window of app, sized by its web view's size request and not yet shown. Every view
// refuses requests for new windows: only the host's own command opens one.
WebWindow createWebWindow(GtkApplication* app, const WindowSpec& spec, const WebViewSetup& setup);

}  // namespace qm73
