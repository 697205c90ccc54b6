// The fatal report of the desktop host on GTK.

#include <gtk/gtk.h>

#include <iostream>
#include <string>

#include "host/host.h"

namespace qm73 {

void reportFatalError(std::string_view detail) {
  std::cerr << kFatalErrorText << ": " << detail << std::endl;
  // Only a toolkit that reached a display can show the message box.
  if (!gdk_display_get_default()) return;
  const std::string text(kFatalErrorText);
  const std::string why(detail);
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s", text.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", why.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace qm73
