#pragma once
// A UI thread of our own, for the development server and the tests: one thread that
// runs posted tasks in order.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "bridge/ui_dispatcher.h"

namespace qm73 {

class SerialTaskQueue final : public UiDispatcher {
 public:
  SerialTaskQueue();
  // Runs what is already queued, then stops the thread.
  ~SerialTaskQueue() override;
  SerialTaskQueue(const SerialTaskQueue&) = delete;
  SerialTaskQueue& operator=(const SerialTaskQueue&) = delete;

  void post(std::move_only_function<void()> task) override;

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::move_only_function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qm73
