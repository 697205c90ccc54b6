/*
 * Checks the texts shown for numbers and draws, each as a table of inputs with the exact expected
 * output.
 */
#include "model/formatting.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(Formatting, PadZero) {
  struct Case {
    long long value;
    int width;
    const char* text;
  };
  // The width is a minimum: 12345 at width 4 keeps all five digits, and width 0 adds nothing.
  const Case cases[] = {{7, 2, "07"}, {7, 4, "0007"}, {12345, 4, "12345"}, {49, 2, "49"}, {0, 2, "00"}, {5, 0, "5"}};
  for (const auto& c : cases) EXPECT_EQ(padZero(c.value, c.width), c.text) << c.value << " width " << c.width;
}

TEST(Formatting, FormatDrawShowsLinesAsTheyStand) {
  struct Case {
    Draw draw;
    const char* text;
  };
  // Numbers keep their given order, so 30 stays before 02. The second-zone label appears only when
  // that zone is present, and a draw without numbers gives an empty text.
  const Case cases[] = {
      {{{1, 5, 12, 23, 34, 49}, std::nullopt, std::nullopt}, "01, 05, 12, 23, 34, 49"},
      {{{3, 7, 11, 20, 29, 38}, std::vector<int>{2}, std::nullopt}, "03, 07, 11, 20, 29, 38 第二區: 02"},
      {{{3, 7}, std::vector<int>{1, 8}, std::nullopt}, "03, 07 第二區: 01, 08"},
      {{{30, 2}, std::nullopt, std::nullopt}, "30, 02"},
      {{{}, std::nullopt, std::nullopt}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDraw(c.draw), c.text);
}

TEST(Formatting, ChineseNumber) {
  const char* numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(chineseNumber(n), numerals[n]) << n;
  // Only 0 to 10 have a numeral; values on either side give an empty text, not an error.
  for (long long n : {-1LL, 11LL, 100LL}) EXPECT_EQ(chineseNumber(n), "") << n;
}

}  // namespace
}  // namespace qm73
