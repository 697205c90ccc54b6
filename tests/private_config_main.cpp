// The main of every GoogleTest program: the tests run against a configuration of their own,
// never the developer's. QM73_DEALER_CONFIG_DIR names a fresh directory, whose secrets stay
// in it (so no Secret Service is asked), and XDG_CONFIG_HOME points inside it for the tests
// that clear the variable to check the per-user location. ctest runs each test as its own
// process, so each test has its own directory.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "issuance/temp_directory.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const qm73::testing::TempDirectory config;
  ::setenv("QM73_DEALER_CONFIG_DIR", config.path().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (config.path() / "xdg").c_str(), 1);
  return RUN_ALL_TESTS();
}
