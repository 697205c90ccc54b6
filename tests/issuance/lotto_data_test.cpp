/*
 * Checks the text form of lottery lines and the JSON body that carries it. stringifyDraws writes
 * each number with two digits, puts a hyphen before the second zone and a comma between lines;
 * issuanceBody places that text last, behind the request's other members. Bodies are compared as
 * dumped text, so the order of members counts as much as their values.
 */
#include "issuance/lotto_data.h"

#include <gtest/gtest.h>

#include "issuance/qr_code_service.h"

namespace qm73 {
namespace {

TEST(LottoData, WritesEachLineAsTheServiceReadsIt) {
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    const char* expected;
  };
  // Empty braces in the second and third place mean the same as std::nullopt. Numbers keep the
  // order given, so 34, 5, 12 becomes 340512, and a list without lines gives an empty text.
  const Case cases[] = {
      {"plain 649 line", {{{1, 5, 12, 23, 34, 49}, std::nullopt, std::nullopt}}, "010512233449"},
      {"638 line with one zone-2 number", {{{3, 7, 15, 22, 30, 38}, std::vector{4}, std::nullopt}}, "030715223038-04"},
      {"638 system entry", {{{1, 2, 3, 4, 5, 6, 7}, std::vector{2, 5}, std::nullopt}}, "01020304050607-0205"},
      {"two 539 lines", {{{1, 2, 3, 4, 5}, {}, {}}, {{6, 7, 8, 9, 10}, {}, {}}}, "0102030405,0607080910"},
      {"order kept, never sorted", {{{34, 5, 12}, std::vector{8, 1}, std::nullopt}}, "340512-0801"},
      {"no lines", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(stringifyDraws(c.draws), c.expected) << c.what;
}

TEST(LottoData, SixteenNumberSystemEntryStaysOneText) {
  std::vector<int> numbers;
  // The numbers 1 to 16 make 32 digits with nothing between them, so a reader has to split the
  // text by pairs.
  for (int n = 1; n <= 16; ++n) numbers.push_back(n);
  EXPECT_EQ(stringifyDraws({{numbers, std::nullopt, std::nullopt}}), "01020304050607080910111213141516");
}

TEST(IssuanceBody, MembersInTheServiceOrderWithDefaults) {
  const QrCodeRequest request{.lottoType = "649",
                              .numberPerDraw = 10,
                              .draws = {{{1, 5, 12, 23, 34, 49}, {}, {}}, {{2, 8, 11, 19, 27, 40}, {}, {}}}};
  // Members left unset go out with their defaults and are not omitted: version "3", multiperiod 1,
  // future_draw 0, and -1 for multiplier and subtype.
  EXPECT_EQ(issuanceBody(request).dump(),
            R"({"version":"3","game_type":"649","multiperiod":1,"future_draw":0,"number_per_draw":10,)"
            R"("multiplier":-1,"subtype":-1,"lotto_data":"010512233449,020811192740"})");
}

TEST(IssuanceBody, GivenValuesGoOutUnchanged) {
  const QrCodeRequest request{.version = "4",
                              .lottoType = "6492",
                              .multiperiod = 10,
                              .futureDraws = 2,
                              .numberPerDraw = 5,
                              .multiplier = 3,
                              .subtype = 4,
                              .draws = {}};
  // With no lines, lotto_data is still present as an empty text. The game type goes out as given,
  // here with four digits.
  EXPECT_EQ(issuanceBody(request).dump(),
            R"({"version":"4","game_type":"6492","multiperiod":10,"future_draw":2,"number_per_draw":5,)"
            R"("multiplier":3,"subtype":4,"lotto_data":""})");
}

}  // namespace
}  // namespace qm73
