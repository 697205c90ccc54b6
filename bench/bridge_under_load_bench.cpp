// A bridge call from the page, timed while other local connections do what any account
// on the PC could: peers that send their request a header byte a second (each cut at its
// deadline comes back at once), and screen.await calls held open on screens whose work
// never ends. The development server and the Windows program's loopback path are the
// same server; the call is game.table, whose own work is nothing.
//
//   bridge_under_load_bench    arguments: slow peers, held awaits

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bridge/game_commands.h"
#include "bridge/serial_task_queue.h"
#include "dev_server.h"
#include "raw_peer.h"
#include "screens/core/screen_registry.h"

namespace qm73 {
namespace {

using std::chrono::milliseconds;

// A screen whose work is always in flight: a wait on it is held until the screen closes.
class EndlessWork final : public Screen {
 public:
  Json view() const override { return Json::object(); }
  EventResult handle(const Json& event) override { return std::unexpected(unknownEvent(event)); }
  bool busy() const override { return true; }
};

class ServedBridge {
 public:
  ServedBridge() : server_(commands_, ui_, AssetStore(std::span<const AssetEntry>()), documents_) {
    registerGameCommands(commands_);
    auto screens = std::make_shared<ScreenRegistry>(ui_);
    screens->addKind("endless", [](const Json&, ScreenUpdater) -> std::expected<std::unique_ptr<Screen>, BridgeError> {
      return std::make_unique<EndlessWork>();
    });
    registerScreenCommands(commands_, std::move(screens));
    if (!server_.bind(0)) throw std::runtime_error("cannot listen on loopback");
    serving_ = std::thread([this] { server_.serve(); });
  }
  ~ServedBridge() {
    server_.stop();
    serving_.join();
  }
  int port() const { return server_.port(); }

  // One call as the page makes it; its answer, or nothing.
  httplib::Result call(const std::string& command, const Json& args) const {
    httplib::Client client("127.0.0.1", port());
    client.set_read_timeout(std::chrono::seconds(60));
    return client.Post("/bridge/" + command, args.dump(), "application/json");
  }

 private:
  SerialTaskQueue ui_;
  CommandTable commands_;
  TemporaryDocuments documents_;
  DevServer server_;
  std::thread serving_;
};

// Peers that never finish their request: a header byte each a second, and a new peer
// for each one the server cuts.
class SlowPeers {
 public:
  SlowPeers(int port, int count) : port_(port), peers_(static_cast<std::size_t>(count)) {
    for (auto& peer : peers_) peer = start();
    trickling_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        std::this_thread::sleep_for(milliseconds(1000));
        for (auto& peer : peers_) {
          peer->receiveUntilEnd(milliseconds(1));
          if (peer->ended() || !peer->send("x")) peer = start();
        }
      }
    });
  }

 private:
  std::unique_ptr<testing::RawPeer> start() const {
    auto peer = std::make_unique<testing::RawPeer>(port_);
    peer->send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\nX-Slow: ");
    return peer;
  }

  const int port_;
  std::vector<std::unique_ptr<testing::RawPeer>> peers_;
  std::jthread trickling_;
};

// screen.await calls held on screens of endless work, each waited on again once answered.
class HeldAwaits {
 public:
  HeldAwaits(const ServedBridge& bridge, int count) : bridge_(bridge) {
    for (int i = 0; i < count; ++i) {
      const auto opened = bridge.call("screen.open", {{"screen", "endless"}});
      if (!opened || opened->status != 200) throw std::runtime_error("cannot open a screen");
      const auto id = Json::parse(opened->body)["id"].get<ScreenId>();
      ids_.push_back(id);
      waiting_.emplace_back([this, id] {
        while (!stopping_) bridge_.call("screen.await", {{"id", id}, {"after", 1}});
      });
    }
  }
  ~HeldAwaits() {
    stopping_ = true;
    for (const ScreenId id : ids_) bridge_.call("screen.close", {{"id", id}});
  }

 private:
  const ServedBridge& bridge_;
  std::atomic<bool> stopping_ = false;
  std::vector<ScreenId> ids_;
  std::vector<std::jthread> waiting_;
};

void BridgeCallBesideSlowPeersAndHeldAwaits(benchmark::State& state) {
  const ServedBridge bridge;
  const SlowPeers slow(bridge.port(), static_cast<int>(state.range(0)));
  const HeldAwaits held(bridge, static_cast<int>(state.range(1)));
  std::this_thread::sleep_for(milliseconds(500));  // every peer connected and waiting
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto answer = bridge.call("game.table", Json::object());
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    if (!answer || answer->status != 200) state.SkipWithError("the call was not answered");
  }
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}
BENCHMARK(BridgeCallBesideSlowPeersAndHeldAwaits)
    ->ArgNames({"slow", "held"})
    ->Args({0, 0})
    ->Args({14, 0})
    ->Args({0, 20})
    ->Args({14, 20})
    ->Args({200, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
}  // namespace qm73
