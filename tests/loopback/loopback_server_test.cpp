// Stopping a loopback server must end serve() whenever the stop comes: before serve(),
// while it is starting, or while it accepts.

#include "loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>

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
  auto server = std::make_unique<LoopbackServer>(std::make_unique<httplib::Server>());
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

}  // namespace
}  // namespace qm73
