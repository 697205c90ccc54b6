#include "bridge/request_workers.h"

namespace qm73 {

RequestWorkers::~RequestWorkers() {
  std::lock_guard lock(mutex_);
  for (auto& worker : workers_) worker.thread.request_stop();
  workers_.clear();  // each jthread joins as it goes
}

void RequestWorkers::start(std::move_only_function<void(std::stop_token)> job) {
  std::lock_guard lock(mutex_);
  joinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  workers_.push_back(Worker{finished, std::jthread([job = std::move(job), finished](std::stop_token stop) mutable {
                              job(stop);
                              finished->store(true);
                            })});
}

void RequestWorkers::joinFinished() {
  workers_.remove_if([](const Worker& worker) { return worker.finished->load(); });
}

}  // namespace qm73
