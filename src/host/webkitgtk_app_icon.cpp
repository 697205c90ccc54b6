#include "host/webkitgtk_app_icon.h"

#include <gtk/gtk.h>

#include <array>
#include <string>

// The resource bundle generated at build time.
extern "C" void qm73_app_icon_register_resource(void);

namespace qm73 {

// Rendered into the resource bundle at build time from data/com.qm73.dealer.svg.
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 256};

void setApplicationIcon() {
  qm73_app_icon_register_resource();
  GList* icons = nullptr;
  for (const int size : kIconSizes) {
    const std::string path = "/com/qm73/dealer/icons/" + std::to_string(size) + ".png";
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_resource(path.c_str(), nullptr)) icons = g_list_append(icons, icon);
  }
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
}

}  // namespace qm73
