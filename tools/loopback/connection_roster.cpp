/*
 * Lists the connections being served and cuts those that wait on their peer, under one lock that
 * also keeps leave() from returning while a socket is being cut.
 */
#include "connection_roster.h"

#include <algorithm>

namespace qm73::loopback {

void ConnectionRoster::enter(Connection& connection) {
  std::lock_guard lock(mutex_);
  connections_.push_back(&connection);
}

void ConnectionRoster::leave(Connection& connection) {
  std::lock_guard lock(mutex_);
  connections_.remove(&connection);
}

bool ConnectionRoster::dropLongestWaiting() {
  std::lock_guard lock(mutex_);
  const auto startedBefore = std::chrono::steady_clock::now() - kFirstBytesTime;
  // The list is in order of entry, so the first match is the one that came first.
  const auto waiting = std::ranges::find_if(connections_, [startedBefore](const Connection* c) {
    return c->waitingOnPeer.load() && !c->dropped.load() && c->started <= startedBefore;
  });
  if (waiting == connections_.end()) return false;
  (*waiting)->dropped = true;
  cutSocket((*waiting)->sock);
  return true;
}

std::size_t ConnectionRoster::givingWay() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::ranges::count_if(connections_, [](const Connection* c) { return c->dropped.load(); }));
}

bool ConnectionRoster::givesWay(const Connection& connection) const { return connection.dropped || closing_; }

void ConnectionRoster::closeAll() {
  // The flag goes up before the loop: a wait sets waitingOnPeer before it asks givesWay(), so it
  // is either cut here or sees closing_ itself.
  closing_ = true;
  std::lock_guard lock(mutex_);
  for (Connection* connection : connections_) {
    if (connection->waitingOnPeer) cutSocket(connection->sock);
  }
}

void ConnectionRoster::reopen() { closing_ = false; }

}  // namespace qm73::loopback
