#pragma once
// One worker thread per request, so a slow answer never holds up the UI thread or the
// next request. Destroying the owner asks every running job to stop and waits for it.

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace qm73 {

class RequestWorkers {
 public:
  RequestWorkers() = default;
  // Requests a stop of every job still running, then joins them all.
  ~RequestWorkers();
  RequestWorkers(const RequestWorkers&) = delete;
  RequestWorkers& operator=(const RequestWorkers&) = delete;

  // Runs job on a thread of its own; the token tells it when the owner is going away.
  void start(std::move_only_function<void(std::stop_token)> job);

 private:
  struct Worker {
    std::shared_ptr<std::atomic<bool>> finished;
    std::jthread thread;
  };
  void joinFinished();

  std::mutex mutex_;
  std::list<Worker> workers_;
};

}  // namespace qm73
