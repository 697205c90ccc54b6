#pragma once
// The loopback server's workers: one connection each, as many as are needed up to a
// bound. A connection that arrives when all are taken makes the one that has waited
// longest on its peer give way (ConnectionRoster), so slow or idle peers cannot hold
// back a page's call; what cannot give way (commands running, held awaits) is bounded by
// the commands themselves.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "connection_roster.h"

namespace qm73::loopback {

class ConnectionWorkers final : public httplib::TaskQueue {
 public:
  ConnectionWorkers(std::size_t maxWorkers, ConnectionRoster& roster);
  ~ConnectionWorkers() override;
  ConnectionWorkers(const ConnectionWorkers&) = delete;
  ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

  // From the accepting thread: serve one connection.
  void enqueue(std::function<void()> connection) override;
  // From the accepting thread, whenever no connection came for a while: a connection
  // still left without a worker (the peers in the way were busy when it came, and have
  // since begun to wait) is given one now.
  void on_idle() override;
  // Lets waiting connections give way, finishes the others, and joins every worker.
  void shutdown() override;

 private:
  void work();
  // Under mutex_: makes waiting peers give way to connections without a worker.
  void makeRoomForPending();

  const std::size_t maxWorkers_;
  ConnectionRoster& roster_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> pending_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace qm73::loopback
