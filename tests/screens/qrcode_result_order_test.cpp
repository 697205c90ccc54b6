/*
 * Checks the arithmetic and the input rules behind the result screen without opening any page.
 * Small builders make orders by hand, and the pricing test runs each through the bet count, the
 * total and the heading, which must agree with one another. The other tests cover sorting the
 * drawn lines and turning JSON into the same input type. Parsing and sorting are separate steps,
 * so numbers come out of the parser in the order they were sent.
 */
#include "screens/qrcode_result_order.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

Draw line(std::vector<int> numbers, std::optional<std::vector<int>> zone2 = std::nullopt) {
  return Draw{std::move(numbers), std::move(zone2), std::nullopt};
}

// The count must not be negative: the cast would turn -1 into an enormous size.
std::vector<Draw> repeat(const Draw& draw, int count) { return std::vector<Draw>(static_cast<std::size_t>(count), draw); }

// The defaults describe a plain order of a game without play types; 6492 and 5392 rows pass both
// the play type and the multiple.
QrcodeResultInputs order(LottoType lottoType, int multiperiod, std::vector<Draw> draws, bool isSystem = false,
                         std::optional<int> subtype = std::nullopt, std::optional<int> multiplier = std::nullopt) {
  return {std::move(lottoType), multiperiod, std::move(draws), isSystem, subtype, multiplier};
}

// A plain line is one bet, while a system line counts its combinations: 8 numbers in 649 give
// C(8,6) = 28, and 7 numbers with two in the second zone of 638 give 7 × 2 = 14. Periods and
// multiple stay out of the bet count and enter the total alone, so 28 bets over 2期 cost 28 × 50 ×
// 2 = 2800元. Full coverage is seven lines of 1 × 8 bets, 56 in all.
TEST(QrcodeResultOrder, WorkedTotalsAndHeadings) {
  struct Case {
    const char* name;
    QrcodeResultInputs order;
    std::uint64_t lines, total;
    // The expected level is 4 in the rows with a play type and 2 in the others. The spacing of the
    // text differs between the two forms as well and is compared exactly.
    OrderHeading heading;
  };
  const Case cases[] = {
      {"649, 12 plain lines", order("649", 1, repeat(line({1, 2, 3, 4, 5, 6}), 12)), 12, 600, {2, "球號( 12注 1期 共600元 )"}},
      {"649, 12 plain lines over 2 draws: every total doubles",
       order("649", 2, repeat(line({1, 2, 3, 4, 5, 6}), 12)), 12, 1200, {2, "球號( 12注 2期 共1200元 )"}},
      {"649, a system entry of 8 numbers over 2 draws", order("649", 2, {line({1, 2, 3, 4, 5, 6, 7, 8})}, true), 28, 2800,
       {2, "球號(系統 28注 2期 共2800元 )"}},
      {"638, a system entry of 7 numbers with zone-2 numbers 2 and 5",
       order("638", 1, {line({1, 2, 3, 4, 5, 6, 7}, std::vector{2, 5})}, true), 14, 1400, {2, "球號(系統 14注 1期 共1400元 )"}},
      {"638, full coverage with the full second zone",
       order("638", 1, repeat(line({1, 2, 3, 4, 5, 6}, std::vector{1, 2, 3, 4, 5, 6, 7, 8}), 7), true), 56, 5600,
       {2, "球號(系統 56注 1期 共5600元 )"}},
      {"6492, 二合, 1倍, a system entry of 6 numbers", order("6492", 1, {line({1, 2, 3, 4, 5, 6})}, true, 2, 1), 15, 375,
       {4, "球號(系統 二合 1倍 15注 1期 共375元)"}},
      {"5392, 三合, 3倍, 10 plain lines", order("5392", 1, repeat(line({1, 2, 3}), 10), false, 3, 3), 10, 750,
       {4, "球號( 三合 3倍 10注 1期 共750元)"}},
      {"no lines", order("539", 1, {}), 0, 0, {2, "球號( 0注 1期 共0元 )"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getExpandedDrawCount(c.order), c.lines) << c.name;
    EXPECT_EQ(getTotalCost(c.order), c.total) << c.name;
    const auto heading = orderHeading(c.order);
    EXPECT_EQ(heading.level, c.heading.level) << c.name;
    EXPECT_EQ(heading.text, c.heading.text) << c.name;
  }
}

// The first line has no second zone and the second has one, so sorting must cope with the absent
// list as well as order the present one.
TEST(QrcodeResultOrder, SortsNumbersAndSecondZoneInPlace) {
  std::vector<Draw> draws{line({34, 5, 12, 1, 49, 23}), line({30, 3, 38, 7, 22, 15}, std::vector{5, 2})};
  sortDraws(draws);
  EXPECT_EQ(draws[0].numbers, (std::vector{1, 5, 12, 23, 34, 49}));
  EXPECT_EQ(draws[1].numbers, (std::vector{3, 7, 15, 22, 30, 38}));
  EXPECT_EQ(draws[1].zone2Numbers, (std::vector{2, 5}));
}

TEST(QrcodeResultOrder, ParsesTheInputs) {
  const auto inputs = parseQrcodeResultInputs(Json::parse(R"({
      "lottoType": "6492", "multiperiod": 3, "isSystem": true, "subtype": 2, "multiplier": 4,
      "draws": [{"numbers": [9, 1, 5, 7, 3, 2]}]})"));
  ASSERT_TRUE(inputs.has_value()) << inputs.error();
  EXPECT_EQ(inputs->lottoType, "6492");
  EXPECT_EQ(inputs->multiperiod, 3);
  EXPECT_TRUE(inputs->isSystem);
  EXPECT_EQ(inputs->subtype, 2);
  EXPECT_EQ(inputs->multiplier, 4);
  ASSERT_EQ(inputs->draws.size(), 1u);
  EXPECT_EQ(inputs->draws[0].numbers, (std::vector{9, 1, 5, 7, 3, 2}));

  // Leaves out the optional fields: a missing isSystem reads as false, and a missing play type and
  // multiple stay absent instead of getting a default.
  const auto plain = parseQrcodeResultInputs(
      Json::parse(R"({"lottoType": "638", "multiperiod": 1, "draws": [{"numbers": [1,2,3,4,5,6], "zone2Numbers": [3]}]})"));
  ASSERT_TRUE(plain.has_value()) << plain.error();
  EXPECT_FALSE(plain->isSystem);
  EXPECT_FALSE(plain->subtype.has_value());
  EXPECT_FALSE(plain->multiplier.has_value());
}

// Covers wrong shapes, such as a number sent as text, and values that do not fit together. Periods
// 0 and 11 lie just outside the range. Play type and multiple belong to 6492 and 5392 as a pair:
// 649 may not have them, one without the other is refused, and so is leaving out both.
TEST(QrcodeResultOrder, RefusesInputsItCannotShow) {
  const char* cases[] = {
      R"([])",
      R"({"lottoType": "650", "multiperiod": 1, "draws": []})",
      R"({"lottoType": "649", "multiperiod": 0, "draws": []})",
      R"({"lottoType": "649", "multiperiod": 11, "draws": []})",
      R"({"lottoType": "649", "multiperiod": "2", "draws": []})",
      R"({"lottoType": "649", "multiperiod": 1})",
      R"({"lottoType": "649", "multiperiod": 1, "draws": [{"numbers": "1,2,3"}]})",
      R"({"lottoType": "649", "multiperiod": 1, "draws": [], "isSystem": "yes"})",
      R"({"lottoType": "649", "multiperiod": 1, "draws": [], "subtype": 2, "multiplier": 1})",
      R"({"lottoType": "6492", "multiperiod": 1, "draws": [], "subtype": 5, "multiplier": 1})",
      R"({"lottoType": "6492", "multiperiod": 1, "draws": [], "subtype": 2})",
      R"({"lottoType": "5392", "multiperiod": 1, "draws": [{"numbers": [1,2,3,4]}], "isSystem": true})",
  };
  for (const char* args : cases) EXPECT_FALSE(parseQrcodeResultInputs(Json::parse(args)).has_value()) << args;
}

}  // namespace
}  // namespace qm73
