/*
 * Holds a UiDispatcher to three rules through the platform's own loop: tasks run on the loop
 * thread, in posting order, and never inside post itself. Tasks only run while turnUntil turns the
 * loop, so each test posts first, turns next and checks last.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform_ui_loop.h"

namespace qm73 {
namespace {

// Turns the calling thread's UI loop until done() or a generous time has passed.
template <typename Done>
void turnUntil(Done done) {
  // runPendingUiEvents returns when nothing is pending, so this loop polls and can still stop at
  // the deadline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) testing::runPendingUiEvents();
}

TEST(UiDispatcher, RunsWorkersTasksOnTheLoopThreadInOrder) {
  const auto ui = testing::makePlatformUiDispatcher();
  const auto loopThread = std::this_thread::get_id();
  std::vector<int> ran;
  bool allOnLoop = true;
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) {
      // The index is captured by value because the worker's loop has moved on by the time the task
      // runs.
      ui->post([&, i] {
        ran.push_back(i);
        allOnLoop = allOnLoop && std::this_thread::get_id() == loopThread;
      });
    }
  });
  worker.join();
  turnUntil([&] { return ran.size() == 50; });

  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(allOnLoop);
}

TEST(UiDispatcher, NeverRunsATaskInsidePost) {
  const auto ui = testing::makePlatformUiDispatcher();
  bool ran = false;
  ui->post([&ran] { ran = true; });
  EXPECT_FALSE(ran) << "a task posted from the loop thread runs on a later turn";
  turnUntil([&ran] { return ran; });
  EXPECT_TRUE(ran);
}

TEST(UiDispatcher, ATaskPostedByATaskRunsOnALaterTurn) {
  const auto ui = testing::makePlatformUiDispatcher();
  std::vector<std::string> ran;
  ui->post([&] {
    ran.push_back("first");
    ui->post([&] { ran.push_back("posted by first"); });
  });
  // This is queued before the loop first turns, so it stands ahead of the task that "first" posts
  // while running.
  ui->post([&] { ran.push_back("second"); });
  turnUntil([&] { return ran.size() == 3; });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

}  // namespace
}  // namespace qm73
