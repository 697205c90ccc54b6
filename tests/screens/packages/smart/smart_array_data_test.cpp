// The wheel table's document as the program reads it: from the interface files, never the
// entry page the lookup rule answers for a file that is not there.

#include "screens/packages/smart/smart_array_data.h"

#include <gtest/gtest.h>

#include "../../../store/brotli_fixture.h"

namespace qm73 {
namespace {

TEST(SmartArrayFromStore, ReadsTheFileAndRefusesAStoreWithoutIt) {
  const testing::FixtureTable withTable{{
      {"/assets/smart-array.json", "application/json", R"({"6,7":{"7,5":[[1,2,3,4,5,6]]}})"},
      {"/index.html", "text/html; charset=utf-8", "<!DOCTYPE html><title>entry</title>"},
  }};
  const auto loaded = loadSmartArrayData(smartArrayFromStore(AssetStore(withTable.entries())));
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  EXPECT_EQ((*loaded)->lineCount(), 1u);

  const testing::FixtureTable withoutTable{{
      {"/index.html", "text/html; charset=utf-8", "<!DOCTYPE html><title>entry</title>"},
  }};
  const auto missing = smartArrayFromStore(AssetStore(withoutTable.entries()))();
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error(), "the interface files hold no /assets/smart-array.json");
}

}  // namespace
}  // namespace qm73
