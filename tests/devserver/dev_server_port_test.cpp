/*
 * Checks how the port is read from the environment: unset or empty text gives 8100, and text that
 * is not wholly a number from 1 to 65535 gives no port.
 */
#include "dev_server_port.h"

#include <gtest/gtest.h>

#include <optional>

#include "../issuance/temp_directory.h"

namespace qm73 {
namespace {

TEST(DevServerPort, FollowsQm73DevserverPort) {
  struct Case {
    const char* value;  // null: unset
    std::optional<int> port;
  };
  const Case cases[] = {
      {nullptr, 8100},       {"", 8100},           {"8123", 8123},
      {"65535", 65535},      {"0", std::nullopt},  {"65536", std::nullopt},
      {"81x", std::nullopt}, {"-1", std::nullopt},
  };
  for (const auto& c : cases) {
    // Lives for one pass, so it is gone before the next case sets its value.
    const testing::ScopedEnvironment chosen("QM73_DEVSERVER_PORT", c.value);
    const auto port = devServerPort();
    const std::string shown = c.value ? c.value : "(unset)";
    if (c.port)
      EXPECT_EQ(port, *c.port) << shown;
    else
      EXPECT_FALSE(port) << shown;
  }
}

}  // namespace
}  // namespace qm73
