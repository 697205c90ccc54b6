#pragma once
// The UI thread of the Windows program is the thread that made this dispatcher: workers
// post their results to a message-only window of it, so screen models and commands are
// only touched there, between the thread's other window messages.

#include <deque>
#include <mutex>

#include "bridge/ui_dispatcher.h"

namespace qm73 {

class Win32UiDispatcher final : public UiDispatcher {
 public:
  // Makes the message-only window on the calling thread; throws when Windows refuses it.
  Win32UiDispatcher();
  ~Win32UiDispatcher() override;
  Win32UiDispatcher(const Win32UiDispatcher&) = delete;
  Win32UiDispatcher& operator=(const Win32UiDispatcher&) = delete;

  // Safe from any thread. Tasks run in the order posted, never inside post() itself.
  void post(std::move_only_function<void()> task) override;

  // Runs the tasks posted so far (the window's message handler calls this).
  void runPosted();

 private:
  void* window_;  // HWND, kept opaque so users of this header need no Windows headers
  std::mutex mutex_;
  std::deque<std::move_only_function<void()>> tasks_;
};

}  // namespace qm73
