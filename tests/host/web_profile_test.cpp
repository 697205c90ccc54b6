#include <gtest/gtest.h>

#include "host/webkitgtk_web_profile.h"

namespace qm73 {
namespace {

// The engine refuses a setting it finds out of order (a threshold not below the next one
// up) with no more than a warning on standard error, and keeps its own default in its
// place. The page processes must run with exactly the values asked for.
TEST(CounterPageMemorySettings, EngineKeepsEveryValueAskedFor) {
  const MemorySettingsPtr settings = counterPageMemorySettings();
  EXPECT_EQ(webkit_memory_pressure_settings_get_memory_limit(settings.get()), 100u);
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_conservative_threshold(settings.get()), 0.33);
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_strict_threshold(settings.get()), 0.65);
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_poll_interval(settings.get()), 10.0);
  // Never killed for its size: the page can hold an order in progress.
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_kill_threshold(settings.get()), 0.0);
}

}  // namespace
}  // namespace qm73
