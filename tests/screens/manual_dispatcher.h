#pragma once
// A UI thread the test drives by hand: posted tasks wait until runPending(), so a test
// decides exactly when work finished on a worker reaches the screens.

#include <deque>
#include <mutex>

#include "bridge/ui_dispatcher.h"

namespace qm73::testing {

class ManualDispatcher final : public UiDispatcher {
 public:
  void post(std::move_only_function<void()> task) override {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  // Runs what is queued now, on the calling thread; returns how many tasks ran.
  int runPending() {
    std::deque<std::move_only_function<void()>> ready;
    {
      std::lock_guard lock(mutex_);
      ready.swap(tasks_);
    }
    for (auto& task : ready) task();
    return static_cast<int>(ready.size());
  }

 private:
  std::mutex mutex_;
  std::deque<std::move_only_function<void()>> tasks_;
};

}  // namespace qm73::testing
