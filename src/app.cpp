/*
 * Runs the desktop host on a GLib dispatcher, built inside the guard so its failure is reported
 * too.
 */
#include "app.h"

#include "app_guard.h"
#include "app_host.h"
#include "host/glib_ui_dispatcher.h"

namespace qm73 {
namespace {

int runHost() {
  GlibUiDispatcher ui;
  return runDesktopHost(ui);
}

}  // namespace

int runApp() noexcept { return runReportingFailure(runHost); }

}  // namespace qm73
