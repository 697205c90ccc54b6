/*
 * Gives the dispatcher tests a Win32UiDispatcher and dispatches the calling thread's queued
 * messages until none is left.
 */
#include <windows.h>

#include "host/win32_ui_dispatcher.h"
#include "platform_ui_loop.h"

namespace qm73::testing {

std::unique_ptr<UiDispatcher> makePlatformUiDispatcher() { return std::make_unique<Win32UiDispatcher>(); }

void runPendingUiEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace qm73::testing
