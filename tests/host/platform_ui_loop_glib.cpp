/*
 * Gives the dispatcher tests a GlibUiDispatcher and turns the default main context until an
 * iteration dispatches nothing.
 */
#include "host/glib_ui_dispatcher.h"
#include "platform_ui_loop.h"

namespace qm73::testing {

std::unique_ptr<UiDispatcher> makePlatformUiDispatcher() { return std::make_unique<GlibUiDispatcher>(); }

void runPendingUiEvents() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace qm73::testing
