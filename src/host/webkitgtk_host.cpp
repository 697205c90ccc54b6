// The desktop host on WebKitGTK and GTK 3.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>

#include "host/host.h"
#include "host/webkitgtk_app_icon.h"
#include "host/webkitgtk_asset_scheme.h"
#include "host/webkitgtk_bridge.h"
#include "host/webkitgtk_web_profile.h"
#include "host/webkitgtk_window.h"
#include "host/window_labels.h"

namespace qm73 {
namespace {

class WebKitGtkHost final : public Host {
 public:
  WebKitGtkHost(HostSettings settings, const CommandTable& commands, AssetStore store, TemporaryDocuments& documents)
      : settings_(std::move(settings)),
        app_(gtk_application_new(settings_.identifier.c_str(), G_APPLICATION_NON_UNIQUE)),
        context_(createWebProfile(settings_.identifier)),
        bridge_(createBridgeContentManager(commands, settings_.interfaceOrigin)) {
    registerAssetScheme(context_.get(), store, documents);
  }

  std::expected<void, std::string> openWindow(const WindowSpec& spec) override {
    if (auto claimed = labels_.claim(spec.label); !claimed) return claimed;
    // An empty content manager of its own: no bridge, no relay.
    GObjectPtr<WebKitUserContentManager> nothing(webkit_user_content_manager_new());
    const WebWindow window = createWebWindow(app_.get(), spec, viewSetup(nothing.get(), std::nullopt));
    show(window, spec);
    return {};
  }

  int run() override {
    g_signal_connect(
        app_.get(), "activate",
        G_CALLBACK(+[](GApplication*, gpointer self) { static_cast<WebKitGtkHost*>(self)->openMainWindow(); }), this);
    // No arguments reach the application: the program reads none, and a stray one must
    // not be taken for a file to open.
    const int status = g_application_run(G_APPLICATION(app_.get()), 0, nullptr);
    if (failure_) {
      // The windows show nothing useful any more; the report stands alone.
      while (GList* windows = gtk_application_get_windows(app_.get())) gtk_widget_destroy(GTK_WIDGET(windows->data));
      reportFatalError(*failure_);
      return 1;
    }
    return status;
  }

  // Stops the loop; run() reports once it has ended.
  void fail(std::string detail) override {
    if (failure_) return;
    failure_ = std::move(detail);
    g_application_quit(G_APPLICATION(app_.get()));
  }

 private:
  WebViewSetup viewSetup(WebKitUserContentManager* content, std::optional<std::string> confinedTo) const {
    return {context_.get(),
            content,
            std::move(confinedTo),
            settings_.developerTools,
            settings_.applicationName,
            settings_.applicationVersion};
  }

  void openMainWindow() {
    const WindowSpec& spec = settings_.mainWindow;
    if (auto claimed = labels_.claim(spec.label); !claimed) return;  // activated twice
    const WebWindow window = createWebWindow(app_.get(), spec, viewSetup(bridge_.get(), settings_.interfaceOrigin));
    g_signal_connect(window.view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                       if (event == WEBKIT_LOAD_FINISHED) static_cast<WebKitGtkHost*>(self)->mainPageLoaded_ = true;
                     }),
                     this);
    g_signal_connect(window.view, "load-failed", G_CALLBACK(onMainLoadFailed), this);
    g_signal_connect(window.view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
    show(window, spec);
  }

  static gboolean onMainLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
    auto& host = *static_cast<WebKitGtkHost*>(data);
    if (host.mainPageLoaded_) return FALSE;  // a later refused navigation leaves the page as it was
    host.fail(std::string("the interface at ") + uri + " did not load: " + error->message);
    return TRUE;
  }

  static void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // our own doing, not a fault
    const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory" : "ended unexpectedly";
    static_cast<WebKitGtkHost*>(data)->fail(std::string("the web engine's page process ") + why);
  }

  // Shows the window and frees its label when it closes.
  void show(const WebWindow& window, const WindowSpec& spec) {
    struct Closing {
      WebKitGtkHost* host;
      std::string label;
    };
    g_signal_connect_data(
        window.window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
          auto* closing = static_cast<Closing*>(data);
          closing->host->labels_.release(closing->label);
        }),
        new Closing{this, spec.label}, [](gpointer data, GClosure*) { delete static_cast<Closing*>(data); },
        GConnectFlags{});
    // The page process starts with the load; the window is realized meanwhile.
    webkit_web_view_load_uri(window.view, spec.url.c_str());
    gtk_widget_show_all(GTK_WIDGET(window.window));
  }

  HostSettings settings_;
  GObjectPtr<GtkApplication> app_;
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitUserContentManager> bridge_;
  WindowLabels labels_;
  bool mainPageLoaded_ = false;
  std::optional<std::string> failure_;
};

}  // namespace

std::expected<std::unique_ptr<Host>, std::string> createHost(HostSettings settings, const CommandTable& commands,
                                                             AssetStore store, TemporaryDocuments& documents) {
  // Names the window class the desktop entry matches, before the display is opened.
  g_set_prgname(settings.identifier.c_str());
  g_set_application_name(settings.applicationName.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return std::unexpected("there is no display to open the window on");
  setApplicationIcon();
  return std::make_unique<WebKitGtkHost>(std::move(settings), commands, store, documents);
}

}  // namespace qm73
