/*
 * One thread takes tasks from the deque that post() fills; mutex_ guards the deque and stopping_.
 */
#include "bridge/serial_task_queue.h"

namespace qm73 {

SerialTaskQueue::SerialTaskQueue() : thread_([this] { run(); }) {}

SerialTaskQueue::~SerialTaskQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SerialTaskQueue::post(std::move_only_function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialTaskQueue::run() {
  for (;;) {
    std::move_only_function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Empty here means stopping_ is set, so tasks still queued at the stop run first.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs with the mutex released, so a task may itself call post().
    task();
  }
}

}  // namespace qm73
