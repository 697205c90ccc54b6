// The loopback server's own connection handling: a slow peer cannot keep a worker past
// the request's deadline, and when every worker is taken a peer that waits gives way to
// a new connection, while one busy with its request does not.

#include "guarded_server.h"

#include <gtest/gtest.h>

#include <future>

#include "raw_peer.h"

namespace qm73::loopback {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class ServedGuarded {
 public:
  explicit ServedGuarded(const ConnectionBounds& bounds) : server_(bounds) {
    server_.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("up", "text/plain"); });
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      held_.set_value();
      released_.wait();
      res.set_content("held", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    serving_ = std::async(std::launch::async, [this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~ServedGuarded() {
    release();
    server_.stop();
    serving_.wait();
  }
  int port() const { return port_; }
  // Until a request to /held is being served.
  void waitUntilHeld() { held_.get_future().wait(); }
  // Lets every request to /held be answered.
  void release() {
    if (!releasedOnce_) releasing_.set_value();
    releasedOnce_ = true;
  }

 private:
  bool releasedOnce_ = false;
  std::promise<void> held_;
  std::promise<void> releasing_;
  std::shared_future<void> released_ = releasing_.get_future().share();
  GuardedServer server_;
  int port_ = 0;
  std::future<void> serving_;
};

// A request line and the start of a header, never finished.
constexpr std::string_view kUnfinished = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

std::string answerBody(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(seconds(3));
  const auto answer = client.Get("/");
  return answer ? answer->body : "(no answer: " + httplib::to_string(answer.error()) + ")";
}

TEST(GuardedServer, CutsAPeerThatTricklesItsRequestAtTheDeadline) {
  const ServedGuarded server({4, {milliseconds(300), seconds(1), 64 * 1024}, milliseconds(100)});
  testing::RawPeer peer(server.port());
  ASSERT_TRUE(peer.connected());
  ASSERT_TRUE(peer.send(kUnfinished));
  // A byte every 50 ms keeps any single read short; only the whole request's deadline
  // ends it. Ten seconds of it would be the deadline missed many times over.
  for (int byte = 0; byte < 200 && !peer.ended(); ++byte) {
    peer.send("x");
    peer.receiveUntilEnd(milliseconds(50));
  }
  EXPECT_TRUE(peer.ended());
}

TEST(GuardedServer, AnswersAWholeRequestWhileEveryWorkerWaitsOnASlowPeer) {
  // Deadlines far beyond the client's patience: only giving way can make room in time.
  const ServedGuarded server({2, {seconds(60), seconds(60), 64 * 1024}, milliseconds(100)});
  testing::RawPeer slow1(server.port());
  testing::RawPeer slow2(server.port());
  ASSERT_TRUE(slow1.send(kUnfinished));
  ASSERT_TRUE(slow2.send(kUnfinished));

  EXPECT_EQ(answerBody(server.port()), "up");
  slow1.receiveUntilEnd(milliseconds(500));
  slow2.receiveUntilEnd(milliseconds(500));
  EXPECT_TRUE(slow1.ended() || slow2.ended()) << "one of the slow peers gave way";
}

TEST(GuardedServer, KeepsAConnectionBusyWithItsRequestWhenAnotherWaitsForAWorker) {
  ServedGuarded server({1, {seconds(60), seconds(60), 64 * 1024}, milliseconds(100)});
  auto held = std::async(std::launch::async, [&server] {
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(seconds(20));
    const auto answer = client.Get("/held");
    return answer ? answer->body : std::string("(cut)");
  });
  server.waitUntilHeld();
  auto next = std::async(std::launch::async, [&server] { return answerBody(server.port()); });
  // Several rounds of the server's look for connections without a worker pass while the
  // next request waits; none may cut the held one.
  std::this_thread::sleep_for(milliseconds(500));
  server.release();
  EXPECT_EQ(held.get(), "held");
  EXPECT_EQ(next.get(), "up");
}

}  // namespace
}  // namespace qm73::loopback
