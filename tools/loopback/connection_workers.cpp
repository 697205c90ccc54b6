#include "connection_workers.h"

namespace qm73::loopback {

ConnectionWorkers::ConnectionWorkers(std::size_t maxWorkers, ConnectionRoster& roster)
    : maxWorkers_(maxWorkers), roster_(roster) {
  roster_.reopen();
}

ConnectionWorkers::~ConnectionWorkers() { shutdown(); }

void ConnectionWorkers::enqueue(std::function<void()> connection) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(connection));
    if (pending_.size() > idle_ && workers_.size() < maxWorkers_) {
      ++idle_;  // as good as idle: it takes a connection as soon as it runs
      workers_.emplace_back([this] { work(); });
    }
    makeRoomForPending();
  }
  wake_.notify_one();
}

void ConnectionWorkers::on_idle() {
  std::lock_guard lock(mutex_);
  makeRoomForPending();
}

// A worker whose connection is giving way is as good as idle: it comes back at once.
void ConnectionWorkers::makeRoomForPending() {
  while (pending_.size() > idle_ + roster_.givingWay() && roster_.dropLongestWaiting()) {
  }
}

void ConnectionWorkers::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  roster_.closeAll();
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void ConnectionWorkers::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    --idle_;
    if (pending_.empty()) return;
    auto connection = std::move(pending_.front());
    pending_.pop_front();
    lock.unlock();
    connection();
    lock.lock();
    ++idle_;
  }
}

}  // namespace qm73::loopback
