// A loopback server: stopping it ends serve() whenever the stop comes (before serve(),
// while it is starting, or while it accepts); its port is its alone; a request out of
// bounds is refused before its body is read, and nothing of that body is ever taken for
// a request.

#include "loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>

#include "raw_peer.h"

namespace qm73 {
namespace {

// Whether serve() ended after its stop; one still running after this long lost the stop,
// and is then stopped again so that the test can finish.
bool endsAfterStop(LoopbackServer& server, std::future<void>& serving) {
  if (serving.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
  server.stop();
  return false;
}

std::unique_ptr<LoopbackServer> boundServer() {
  auto server = std::make_unique<LoopbackServer>();
  server->routes().Get("/",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("up", "text/plain"); });
  EXPECT_TRUE(server->bind(0));
  return server;
}

TEST(LoopbackServer, StopBeforeServeEndsServeAtOnce) {
  const auto server = boundServer();
  server->stop();
  auto serving = std::async(std::launch::async, [&server] { server->serve(); });
  EXPECT_TRUE(endsAfterStop(*server, serving));
}

TEST(LoopbackServer, StopWhileServeStartsIsNotLost) {
  for (int round = 0; round < 200; ++round) {
    const auto server = boundServer();
    auto serving = std::async(std::launch::async, [&server] { server->serve(); });
    server->stop();
    ASSERT_TRUE(endsAfterStop(*server, serving)) << "round " << round;
  }
}

TEST(LoopbackServer, ServesOnItsPortUntilStopped) {
  const auto server = boundServer();
  auto serving = std::async(std::launch::async, [&server] { server->serve(); });
  httplib::Client client("127.0.0.1", server->port());
  const auto answer = client.Get("/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "up");
  server->stop();
  EXPECT_TRUE(endsAfterStop(*server, serving));
  server->stop();  // a second stop is harmless
}

// A served server with a route that counts its calls.
class ServedLoopback {
 public:
  explicit ServedLoopback(std::size_t maxBodyBytes = kLoopbackBodyBytes) : server_(nullptr, maxBodyBytes) {
    server_.routes().Post("/counted", [this](const httplib::Request&, httplib::Response& res) {
      ++calls;
      res.set_content("counted", "text/plain");
    });
    server_.routes().Get("/counted", [this](const httplib::Request&, httplib::Response& res) {
      ++calls;
      res.set_content("counted", "text/plain");
    });
    server_.guard(
        [](const httplib::Request& req) -> std::optional<Refusal> {
          if (req.path == "/refused") return Refusal{403, "not here"};
          return std::nullopt;
        },
        [](httplib::Response& res, const Refusal& refusal) {
          res.status = refusal.status;
          res.set_content(refusal.message, "text/plain");
        });
    EXPECT_TRUE(server_.bind(0));
    serving_ = std::async(std::launch::async, [this] { server_.serve(); });
  }
  ~ServedLoopback() {
    server_.stop();
    serving_.wait();
  }
  int port() const { return server_.port(); }

  std::atomic<int> calls = 0;

 private:
  LoopbackServer server_;
  std::future<void> serving_;
};

TEST(LoopbackServer, NoSecondServerBindsItsPort) {
  int port = 0;
  {
    const ServedLoopback first;
    port = first.port();
    LoopbackServer second;
    EXPECT_FALSE(second.bind(port)) << "two servers on one port would each take some of its requests";
    // One answered request leaves the port's side of that connection winding down.
    httplib::Client client("127.0.0.1", port);
    ASSERT_TRUE(client.Get("/counted"));
  }
  LoopbackServer again;
  EXPECT_TRUE(again.bind(port)) << "a server started again binds its port at once";
}

TEST(LoopbackServer, RefusesABodyOutOfBoundsBeforeAnyOfItIsSent) {
  constexpr std::size_t kMaxBody = 1024;
  struct Case {
    const char* headers;
    const char* status;
  };
  const Case cases[] = {
      {"Content-Length: 150000000\r\n", "413"},
      {"Content-Length: 1025\r\n", "413"},
      {"Transfer-Encoding: chunked\r\n", "411"},
      {"Content-Encoding: gzip\r\nContent-Length: 10\r\n", "415"},
  };
  const ServedLoopback server(kMaxBody);
  for (const auto& c : cases) {
    testing::RawPeer peer(server.port());
    ASSERT_TRUE(peer.connected());
    ASSERT_TRUE(peer.send(std::string("POST /counted HTTP/1.1\r\nHost: 127.0.0.1\r\n") + c.headers + "\r\n"));
    const std::string answer = peer.receiveUntilEnd(std::chrono::seconds(10));
    EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status)) << c.headers << answer;
    EXPECT_TRUE(peer.ended()) << c.headers;
  }
  EXPECT_EQ(server.calls, 0);

  httplib::Client client("127.0.0.1", server.port());
  const auto within = client.Post("/counted", std::string(kMaxBody, 'x'), "text/plain");
  ASSERT_TRUE(within);
  EXPECT_EQ(within->status, 200);
}

// A request refused by its headers leaves its body unread; on a connection kept open the
// next request would be read from that body, with headers of the sender's choosing.
TEST(LoopbackServer, NeverTakesARefusedRequestsBodyForARequest) {
  const ServedLoopback server;
  const std::string inner = "GET /counted HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  testing::RawPeer peer(server.port());
  ASSERT_TRUE(peer.connected());
  ASSERT_TRUE(peer.send("POST /refused HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(inner.size()) +
                        "\r\n\r\n"));
  const std::string answer = peer.receiveUntilEnd(std::chrono::seconds(1));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 403")) << answer;
  peer.send(inner);  // the body, once the refusal is out; the server may have closed by then
  const std::string more = peer.receiveUntilEnd(std::chrono::seconds(3));
  EXPECT_EQ(more.find("counted"), std::string::npos) << more;
  EXPECT_TRUE(peer.ended());
  EXPECT_EQ(server.calls, 0);
}

}  // namespace
}  // namespace qm73
