// The loader as the Windows program probes it before choosing its window. Under Wine
// there is no WebView2 runtime, so both of the program's reasons for the fallback show.

#include "host/webview2_loader.h"

#include <gtest/gtest.h>

#include "../issuance/temp_directory.h"
#include "../under_wine.h"

namespace qm73 {
namespace {

constexpr std::string_view kNoRuntime = "WebView2 Runtime";

TEST(WebView2Loader, NamesTheMissingLoaderAndTheSystemsError) {
  const testing::TempDirectory withoutLoader;
  const auto loader = WebView2Loader::open(withoutLoader.path());
  ASSERT_FALSE(loader.has_value());
  EXPECT_NE(loader.error().find((withoutLoader.path() / kWebView2LoaderFile).string()), std::string::npos)
      << loader.error();
  EXPECT_NE(loader.error().find("錯誤 126"), std::string::npos) << "the module was not found: " << loader.error();
}

// The build places the loader beside this test as beside the program.
TEST(WebView2Loader, BesideTheProgramItFindsTheRuntimeOrSaysItIsMissing) {
  const auto loader = WebView2Loader::open(programFolder());
  if (runningUnderWine()) {
    ASSERT_FALSE(loader.has_value()) << "Wine has no WebView2 runtime, yet one was found";
    EXPECT_NE(loader.error().find(kNoRuntime), std::string::npos) << loader.error();
    EXPECT_EQ(loader.error().find("WebView2Loader.dll"), std::string::npos) << "the loader itself loaded";
  } else if (loader) {
    EXPECT_FALSE(loader->runtimeVersion().empty());
  } else {
    EXPECT_NE(loader.error().find(kNoRuntime), std::string::npos) << loader.error();
  }
}

}  // namespace
}  // namespace qm73
