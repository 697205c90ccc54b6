/*
 * Checks how a draw is read from JSON and written back, including which members may be missing.
 */
#include "model/draw_json.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

using Json = nlohmann::ordered_json;

TEST(DrawJson, NullAndAbsentSecondZonesReadAlikeAndStayDistinctFromEmpty) {
  const auto absent = Json::parse(R"({"numbers":[1,2,3]})").get<Draw>();
  const auto null = Json::parse(R"({"numbers":[1,2,3],"zone2Numbers":null})").get<Draw>();
  const auto empty = Json::parse(R"({"numbers":[1,2,3],"zone2Numbers":[]})").get<Draw>();
  EXPECT_EQ(absent, null);
  EXPECT_FALSE(absent.zone2Numbers.has_value());
  ASSERT_TRUE(empty.zone2Numbers.has_value());
  EXPECT_TRUE(empty.zone2Numbers->empty());
}

TEST(DrawJson, RoundTripsEveryField) {
  const Draw draw{{3, 7, 11}, std::vector<int>{2, 5}, 21};
  const Json json = draw;
  // ordered_json keeps members in insertion order, so the whole text can be compared, order
  // included.
  EXPECT_EQ(json.dump(), R"({"numbers":[3,7,11],"zone2Numbers":[2,5],"drawNo":21})");
  EXPECT_EQ(json.get<Draw>(), draw);
}

TEST(DrawJson, WrongMemberTypesThrow) {
  EXPECT_THROW(Json::parse(R"({"numbers":"1,2"})").get<Draw>(), Json::exception);
  // The second zone is well formed here; it is the absent numbers member that must throw, since
  // only zone2Numbers may be left out.
  EXPECT_THROW(Json::parse(R"({"zone2Numbers":[1]})").get<Draw>(), Json::exception);
}

}  // namespace
}  // namespace qm73
