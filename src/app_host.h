#pragma once
// The desktop host's start-up, the same on every platform: the application's identity
// and main window, every command registered, and the host run until its last window
// closes.

#include "bridge/ui_dispatcher.h"

namespace qm73 {

// ui is the UI thread's dispatcher, made on this thread. The exit status; a host that
// cannot start ends with the fatal report and 1.
int runDesktopHost(UiDispatcher& ui);

}  // namespace qm73
