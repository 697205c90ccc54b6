#pragma once
// The UI thread of the desktop host is the GLib main loop's: workers post their results
// to it as idle callbacks, so screen models and commands are only touched there.

#include <glib.h>

#include "bridge/ui_dispatcher.h"

namespace qm73 {

class GlibUiDispatcher final : public UiDispatcher {
 public:
  // Posts to the main context of the calling thread (the default one on the main thread).
  GlibUiDispatcher();
  ~GlibUiDispatcher() override;
  GlibUiDispatcher(const GlibUiDispatcher&) = delete;
  GlibUiDispatcher& operator=(const GlibUiDispatcher&) = delete;

  // Safe from any thread. Tasks run in the order posted, never inside post() itself.
  void post(std::move_only_function<void()> task) override;

 private:
  GMainContext* context_;
};

}  // namespace qm73
