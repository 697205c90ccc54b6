/*
 * Posts tasks to a GlibUiDispatcher from a worker and from the loop thread, then turns the default
 * main context until they have run. Tasks wait in that context, so nothing runs before
 * iterateUntil is called, and they run in posting order on the thread that iterates.
 */
#include "host/glib_ui_dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qm73 {
namespace {

// Runs the calling thread's main context until done() or a generous time has passed.
template <typename Done>
void iterateUntil(Done done) {
  // Iterations do not block, so a task that never arrives ends the loop at the deadline and the
  // assertion after it reports the failure.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
}

TEST(GlibUiDispatcher, RunsWorkersTasksOnTheLoopThreadInOrder) {
  GlibUiDispatcher ui;
  const auto loopThread = std::this_thread::get_id();
  std::vector<int> ran;
  bool allOnLoop = true;
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) {
      ui.post([&, i] {
        ran.push_back(i);
        allOnLoop = allOnLoop && std::this_thread::get_id() == loopThread;
      });
    }
  });
  // Once the worker has ended, all 50 posts are made, and the tasks must run without it.
  worker.join();
  iterateUntil([&] { return ran.size() == 50; });

  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(allOnLoop);
}

TEST(GlibUiDispatcher, NeverRunsATaskInsidePost) {
  GlibUiDispatcher ui;
  bool ran = false;
  ui.post([&ran] { ran = true; });
  EXPECT_FALSE(ran) << "a task posted from the loop thread runs on a later turn";
  iterateUntil([&ran] { return ran; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace qm73
