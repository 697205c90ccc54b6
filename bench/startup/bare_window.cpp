// The floor of any program on this web engine: one GTK window with one web view that loads
// a one-line page and writes "ready" to standard error once the page has drawn its second
// frame, as qm73-dealer writes "ready: home" once its home screen is drawn. startup.sh
// starts both and compares them.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

constexpr const char* kPage =
    "<p>ready</p><script>requestAnimationFrame(() => requestAnimationFrame(() => "
    "webkit.messageHandlers.ready.postMessage(1)));</script>";

void reportReady(WebKitUserContentManager*, gpointer, gpointer) {
  std::fputs("ready\n", stderr);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::ready", G_CALLBACK(reportReady), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "ready");
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1152, 864);
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, nullptr);
  gtk_main();
  return 0;
}
