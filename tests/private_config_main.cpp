// The main of every GoogleTest program: the tests run against a configuration of their own,
// never the developer's. QM73_DEALER_CONFIG_DIR names a fresh directory, whose secrets stay
// in it (so no keyring is asked), and XDG_CONFIG_HOME and APPDATA point inside it for the
// tests that clear the variable to check the per-user location. ctest runs each test as its own
// process, so each test has its own directory.

#include <gtest/gtest.h>

#include "issuance/temp_directory.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const qm73::testing::TempDirectory config;
  qm73::testing::setEnvironment("QM73_DEALER_CONFIG_DIR", config.path().string().c_str());
  qm73::testing::setEnvironment("XDG_CONFIG_HOME", (config.path() / "xdg").string().c_str());
  qm73::testing::setEnvironment("APPDATA", (config.path() / "appdata").string().c_str());
  return RUN_ALL_TESTS();
}
