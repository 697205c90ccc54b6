#pragma once
// The platform's UI dispatcher and one turn of the loop it posts to, so the dispatcher's
// tests are the same on every platform.

#include <memory>

#include "bridge/ui_dispatcher.h"

namespace qm73::testing {

std::unique_ptr<UiDispatcher> makePlatformUiDispatcher();

// Handles whatever the calling thread's loop has pending, without waiting.
void runPendingUiEvents();

}  // namespace qm73::testing
