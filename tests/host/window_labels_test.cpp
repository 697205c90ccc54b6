/*
 * Exercises the set of labels in use: claim takes a label or returns an error naming it, and
 * release frees that one label. Releasing a label that was never claimed changes nothing, so
 * "main" stays taken, and an empty label is refused from the start.
 */
#include "host/window_labels.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(WindowLabels, RefusesAnOpenLabelUntilItsWindowCloses) {
  WindowLabels labels;
  ASSERT_TRUE(labels.claim("main"));
  ASSERT_TRUE(labels.claim("print_window_7"));
  ASSERT_TRUE(labels.claim("print_window_8"));

  const auto again = labels.claim("print_window_7");
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error(), "a window with the label \"print_window_7\" already exists");

  labels.release("print_window_7");
  EXPECT_TRUE(labels.claim("print_window_7")) << "a closed window's label is free again";
  EXPECT_FALSE(labels.claim("print_window_8")) << "closing one window frees only its own label";
  labels.release("never_opened");  // harmless
  EXPECT_FALSE(labels.claim("main"));
}

TEST(WindowLabels, RefusesAnEmptyLabel) { EXPECT_FALSE(WindowLabels().claim("").has_value()); }

}  // namespace
}  // namespace qm73
