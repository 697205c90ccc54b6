/*
 * Drives the screen registry through its bridge commands, using a fake screen whose work ends only
 * when a test says so. The fixture keeps a pointer to the newest screen and a copy of its updater,
 * and plays the worker by posting updates from a real thread. Those updates sit in a manual
 * dispatcher until the test runs it, so a wait can be looked at before and after a result lands. A
 * screen opens at version 1 and the first event or update to land makes it 2, which is why most
 * waits here ask for a change after 1.
 */
#include "screens/core/screen_registry.h"

#include <gtest/gtest.h>

#include <thread>

#include "../command_caller.h"
#include "../manual_dispatcher.h"

namespace qm73 {
namespace {

using testing::call;

// A screen shaped like the result screen: opening starts work on a worker, and the
// worker's answer, posted back, changes the view.
class IssuingScreen final : public Screen {
 public:
  explicit IssuingScreen(int lines) : lines_(lines) {}
  Json view() const override { return {{"lines", lines_}, {"pages", pages_}, {"issuing", issuing_}}; }
  EventResult handle(const Json& event) override {
    // The lookup needs an object that holds op: operator[] on a const Json throws for a plain text
    // and cannot insert a missing key.
    if (event["op"] == "addLine") {
      ++lines_;
      return Effects::array({effect::toast("多一注")});
    }
    return std::unexpected(unknownEvent(event));
  }
  // True from construction until issued() runs. This is what keeps an await pending on a screen
  // whose version has not moved; an idle one would be answered at once.
  bool busy() const override { return issuing_; }

  // Must run inside a posted update, on the thread that runs the dispatcher, because nothing
  // guards these fields. It leaves the version alone; that moves when the update lands in the
  // registry.
  void issued(int pages) {
    pages_ = pages;
    issuing_ = false;
  }

 private:
  int lines_;
  int pages_ = 0;
  bool issuing_ = true;
};

// Reaches the registry through table_, as a view would. registry_ is a second owner, kept to read
// openCount() and to let a test decide when the registry dies.
class ScreenRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto registry = std::make_shared<ScreenRegistry>(ui_);
    registry->addKind(
        "issuing",
        [this](const Json& args, ScreenUpdater updater) -> std::expected<std::unique_ptr<Screen>, BridgeError> {
          const int lines = args.at("lines").get<int>();
          // Refused before opened_ and updater_ are set, so both still belong to the last screen
          // that did open.
          if (lines < 1) return std::unexpected(BridgeError{error_code::kBadArguments, "no lines"});
          auto screen = std::make_unique<IssuingScreen>(lines);
          // Not an owner. The address survives the unique_ptr being moved into the registry but
          // dangles once the screen is closed, so a test that posts after that clears opened_
          // first.
          opened_ = screen.get();
          // Replaces the updater of the screen opened before, so later posts go to the newest
          // screen.
          updater_.emplace(std::move(updater));
          return screen;
        });
    registry_ = registry;
    registerScreenCommands(table_, std::move(registry));
  }

  ScreenId openIssuing() {
    const auto opened = call(table_, "screen.open", {{"screen", "issuing"}, {"args", {{"lines", 12}}}});
    // EXPECT, since gtest's ASSERT macros return void and cannot be used in a function that
    // returns an id.
    EXPECT_TRUE(opened) << opened.error().message;
    return opened->at("id").get<ScreenId>();
  }

  // What a worker does when its request comes back: post the result to the UI thread.
  void finishOnWorker(int pages, bool fail) {
    // Copied now, so the update keeps this screen even if opened_ changes before the dispatcher
    // runs. With a null pointer the update would still be counted, which is how a test can tell a
    // dropped update from a harmless one.
    IssuingScreen* screen = opened_;
    postFromWorker([this, screen, pages, fail] {
      ++updatesRun_;
      if (screen) screen->issued(pages);
      return fail ? Effects::array({effect::alert("錯誤", "無法產生QR Code: 逾時", "OK")}) : Effects::array();
    });
  }

  void postFromWorker(ScreenUpdater::Update update) {
    // The updater is copied so that the fixture can post again. The lambda is mutable because it
    // moves the update out of its own capture.
    std::thread worker(
        [updater = *updater_, update = std::move(update)]() mutable { updater.post(std::move(update)); });
    // Joining means the update is already queued when this returns, so the count from runPending()
    // does not depend on thread timing.
    worker.join();
  }

  // An empty result means the wait is still pending; a filled one holds an answer or an error. The
  // reply captures this, so a Wait must stay in place until it settles.
  struct Wait {
    std::optional<CommandResult> result;
    Reply reply() {
      return Reply([this](CommandResult r) { result = std::move(r); });
    }
  };

  // Declared first and therefore destroyed last, after the table, the registry and the updater
  // that were built around it.
  testing::ManualDispatcher ui_;
  CommandTable table_;
  std::shared_ptr<ScreenRegistry> registry_;
  IssuingScreen* opened_ = nullptr;
  std::optional<ScreenUpdater> updater_;
  int updatesRun_ = 0;  // updates that reached a screen
};

TEST_F(ScreenRegistryTest, OpenSendAndCloseAnswerViewsAndEffects) {
  const auto opened = call(table_, "screen.open", {{"screen", "issuing"}, {"args", {{"lines", 12}}}});
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, Json::parse(R"({"id":1,"version":1,"busy":true,
      "view":{"lines":12,"pages":0,"issuing":true},"effects":[]})"));

  const auto sent = call(table_, "screen.send", {{"id", 1}, {"event", {{"op", "addLine"}}}});
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->at("version"), 2);
  EXPECT_EQ(sent->at("view")["lines"], 13);
  EXPECT_EQ(sent->at("effects"), Json::parse(R"([{"kind":"toast","message":"多一注","duration":2000}])"));

  EXPECT_EQ(call(table_, "screen.close", {{"id", 1}}), Json(nullptr));
  EXPECT_EQ(registry_->openCount(), 0u);
  const auto second = call(table_, "screen.open", {{"screen", "issuing"}, {"args", {{"lines", 1}}}});
  EXPECT_EQ(second->at("id"), 2) << "ids are never reused";
}

TEST_F(ScreenRegistryTest, RefusalsNameWhatWasWrong) {
  const ScreenId id = openIssuing();
  struct Case {
    const char* command;
    Json args;
    const char* code;
    const char* messagePart;
  };
  // An unknown id gets its own code, kNoScreen, while faults in the arguments share kBadArguments.
  // The await cases have to settle at once, because call() reports an unsettled command as a
  // failure with another code.
  const Case cases[] = {
      {"screen.open", {{"screen", "lottery"}}, error_code::kBadArguments, "no screen is called lottery"},
      {"screen.open", {{"screen", "issuing"}, {"args", {{"lines", 0}}}}, error_code::kBadArguments, "no lines"},
      {"screen.open", {{"screen", 7}}, error_code::kBadArguments, "screen cannot be number"},
      {"screen.send",
       {{"id", id}, {"event", {{"op", "fly"}}}},
       error_code::kBadArguments,
       "this screen has no event fly"},
      {"screen.send",
       {{"id", id}, {"event", "addLine"}},
       error_code::kBadArguments,
       "an event is an object with a text op"},
      {"screen.send", {{"id", id}}, error_code::kBadArguments, "event is missing"},
      {"screen.await", {{"id", id}}, error_code::kBadArguments, "after is missing"},
      {"screen.await", {{"id", id}, {"after", "two"}}, error_code::kBadArguments, "after cannot be string"},
      {"screen.await", {{"after", 1}}, error_code::kBadArguments, "id is missing"},
      {"screen.close", {{"id", "one"}}, error_code::kBadArguments, "id cannot be string"},
      {"screen.send", {{"id", 99}, {"event", {{"op", "addLine"}}}}, error_code::kNoScreen, "no open screen has id 99"},
      {"screen.await", {{"id", 99}, {"after", 1}}, error_code::kNoScreen, "no open screen has id 99"},
      {"screen.close", {{"id", 99}}, error_code::kNoScreen, "no open screen has id 99"},
  };
  for (const auto& c : cases) {
    const auto result = call(table_, c.command, c.args);
    ASSERT_FALSE(result) << c.command << " " << c.args;
    EXPECT_EQ(result.error().code, c.code) << c.command << " " << c.args << ": " << result.error().message;
    EXPECT_NE(result.error().message.find(c.messagePart), std::string::npos) << result.error().message;
  }
  // Version 2 is the 1 from opening plus this one event. Had a refused send above been counted,
  // the number would be higher.
  const auto after = call(table_, "screen.send", {{"id", id}, {"event", {{"op", "addLine"}}}});
  EXPECT_EQ(after->at("version"), 2) << "refused events change nothing";
}

// Screens a page never closed (a reload, a lost tab) do not pile up: past the bound, the
// one used longest ago goes, and a screen a view waits on is passed over.
TEST_F(ScreenRegistryTest, KeepsTheMostRecentlyUsedScreensOpen) {
  for (std::size_t i = 0; i < 5000; ++i) openIssuing();
  EXPECT_EQ(registry_->openCount(), kMaxOpenScreens);

  // Ids run from 1 to 5000 and the newest kMaxOpenScreens remain. With a bound of 10, for example,
  // 4991 would be the oldest left.
  const ScreenId first = 5000 - kMaxOpenScreens + 1;  // the oldest still open
  // Sending an event counts as use, so first moves to the back of the queue. The wait below then
  // shields first + 1, which leaves first + 2 as the next to go.
  ASSERT_TRUE(call(table_, "screen.send", {{"id", first}, {"event", {{"op", "addLine"}}}}));
  Wait onSecond;
  table_.invoke("screen.await", {{"id", first + 1}, {"after", 1}}, onSecond.reply());
  ASSERT_FALSE(onSecond.result);

  openIssuing();
  EXPECT_EQ(registry_->openCount(), kMaxOpenScreens);
  const auto gone = call(table_, "screen.send", {{"id", first + 2}, {"event", {{"op", "addLine"}}}});
  ASSERT_FALSE(gone) << "the screen used longest ago that no view waits on is put away";
  EXPECT_EQ(gone.error().code, error_code::kNoScreen);
  EXPECT_TRUE(call(table_, "screen.send", {{"id", first}, {"event", {{"op", "addLine"}}}}));
  EXPECT_FALSE(onSecond.result) << "the waited-on screen stays, and so does its wait";
  // Closing settles the wait while onSecond is still alive to receive the reply.
  ASSERT_TRUE(call(table_, "screen.close", {{"id", first + 1}}));
  EXPECT_TRUE(onSecond.result);
}

TEST_F(ScreenRegistryTest, ANewerWaitAnswersTheOlderAtOnce) {
  const ScreenId id = openIssuing();
  Wait older;
  Wait newer;
  table_.invoke("screen.await", {{"id", id}, {"after", 1}}, older.reply());
  table_.invoke("screen.await", {{"id", id}, {"after", 1}}, newer.reply());
  ASSERT_TRUE(older.result && *older.result) << "one wait per screen";
  // Still version 1: the older wait is released by the newer one and not by a change.
  EXPECT_EQ((*older.result)->at("version"), 1);
  EXPECT_EQ((*older.result)->at("busy"), true) << "its caller, if still there, waits again";
  EXPECT_FALSE(newer.result);

  finishOnWorker(2, /*fail=*/false);
  ui_.runPending();
  ASSERT_TRUE(newer.result && *newer.result);
  EXPECT_EQ((*newer.result)->at("version"), 2);
}

TEST_F(ScreenRegistryTest, AwaitSettlesWhenTheWorkersResultArrives) {
  const ScreenId id = openIssuing();
  Wait wait;
  table_.invoke("screen.await", {{"id", id}, {"after", 1}}, wait.reply());
  EXPECT_FALSE(wait.result) << "nothing has changed yet";

  finishOnWorker(2, /*fail=*/true);
  EXPECT_FALSE(wait.result) << "the result waits for the UI thread";
  // One task ran, and the update, the new version and the reply to the wait all happened inside
  // it.
  EXPECT_EQ(ui_.runPending(), 1);

  ASSERT_TRUE(wait.result && *wait.result);
  const Json& answer = **wait.result;
  EXPECT_EQ(answer["version"], 2);
  EXPECT_EQ(answer["busy"], false);
  EXPECT_EQ(answer["view"]["pages"], 2);
  EXPECT_EQ(answer["effects"][0]["kind"], "alert");
  EXPECT_EQ(answer["effects"][0]["message"], "無法產生QR Code: 逾時");
}

TEST_F(ScreenRegistryTest, AwaitAnswersAtOnceWhenThereIsNothingToWaitFor) {
  const ScreenId id = openIssuing();
  // Nobody is waiting when this lands, so its alert has to be stored with version 2.
  finishOnWorker(1, /*fail=*/true);
  ui_.runPending();  // the update lands before the view asked

  // The view has seen version 1 and the screen is at 2, so the answer comes at once and takes the
  // stored alert with it.
  const auto late = call(table_, "screen.await", {{"id", id}, {"after", 1}});
  ASSERT_TRUE(late);
  EXPECT_EQ(late->at("effects").size(), 1u) << "effects of an update are kept for the next wait";

  // Here after equals the current version, so only busy() being false lets this settle.
  const auto idle = call(table_, "screen.await", {{"id", id}, {"after", 2}});
  ASSERT_TRUE(idle) << "a screen with no work in flight never changes by itself";
  EXPECT_EQ(idle->at("version"), 2);
  EXPECT_TRUE(idle->at("effects").empty()) << "effects are delivered once";
}

TEST_F(ScreenRegistryTest, ClosingEndsTheWaitAndDropsLateResults) {
  const ScreenId id = openIssuing();
  Wait wait;
  table_.invoke("screen.await", {{"id", id}, {"after", 1}}, wait.reply());
  ASSERT_TRUE(call(table_, "screen.close", {{"id", id}}));
  ASSERT_TRUE(wait.result);
  EXPECT_EQ(wait.result->error().code, error_code::kFailed);
  EXPECT_EQ(wait.result->error().message, "the screen 1 was closed");

  // The worker finishes after the screen is gone: its update must not touch it.
  opened_ = nullptr;
  finishOnWorker(1, /*fail=*/false);
  // The dispatcher still runs the posted task; the closed screen is noticed inside it, before the
  // update is called, so updatesRun_ stays 0.
  EXPECT_EQ(ui_.runPending(), 1);
  EXPECT_EQ(updatesRun_, 0);
}

TEST_F(ScreenRegistryTest, ResultsAfterTheRegistryIsGoneAreDropped) {
  openIssuing();
  // Both this and the reset below are needed to destroy the registry. The copy in updater_ must
  // not keep it alive, or the update would run and be counted.
  table_ = CommandTable();  // drops the commands, the last owners of the registry
  registry_.reset();
  opened_ = nullptr;
  finishOnWorker(1, /*fail=*/false);
  EXPECT_EQ(ui_.runPending(), 1);
  EXPECT_EQ(updatesRun_, 0);
}

TEST_F(ScreenRegistryTest, AnUpdateThatThrowsSettlesTheScreenAndReportsTheFault) {
  const ScreenId id = openIssuing();
  Wait wait;
  table_.invoke("screen.await", {{"id", id}, {"after", 1}}, wait.reply());
  // The return type is spelled out because a lambda that only throws would otherwise return void
  // and not fit an update that yields effects.
  postFromWorker([]() -> Effects { throw std::runtime_error("page 3 is missing"); });
  EXPECT_EQ(ui_.runPending(), 1);

  ASSERT_TRUE(wait.result && *wait.result);
  EXPECT_EQ((*wait.result)->at("busy"), false) << "the screen's own busy() still says true";
  EXPECT_EQ((*wait.result)->at("effects"),
            Json::parse(R"([{"kind":"log","line":"screen update failed: page 3 is missing"}])"));
  // The screen is still open and opened_ still valid, so this update is dropped because of the
  // earlier fault and not because of a close.
  finishOnWorker(2, /*fail=*/false);
  ui_.runPending();
  EXPECT_EQ(updatesRun_, 0) << "the lost work's later updates are dropped";
  const auto next = call(table_, "screen.await", {{"id", id}, {"after", 2}});
  ASSERT_TRUE(next) << "nothing is left to wait for";
  EXPECT_EQ(next->at("busy"), false);
}

}  // namespace
}  // namespace qm73
