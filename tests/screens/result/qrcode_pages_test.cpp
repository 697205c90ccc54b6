/*
 * Checks how an order's lines become QR code pages: makeDrawChunks splits and numbers them, then
 * buildQrcodePages pairs each chunk with the text at the same position in the service's reply. A
 * reply of the wrong shape or length comes back as an error value. The row, label and position
 * texts shown with the pages are compared literally.
 */
#include "screens/result/qrcode_pages.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

std::vector<Draw> lines(int count) {
  std::vector<Draw> draws;
  // The fifth number runs from 5 to 34 and then repeats, so it never equals one of the fixed
  // numbers 1 to 4.
  for (int i = 0; i < count; ++i) draws.push_back(Draw{{1, 2, 3, 4, 5 + i % 30}, std::nullopt, std::nullopt});
  return draws;
}

TEST(QrcodePages, TenLinesToAPageNumberedAcrossPages) {
  const auto input = lines(21);
  const auto chunks = makeDrawChunks(input);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].size(), 10u);
  EXPECT_EQ(chunks[2].size(), 1u);
  // The last of 21 lines has i = 20, hence 5 + 20 = 25, and its number carries on from the two
  // full pages before it.
  EXPECT_EQ(lineRowText(chunks[2][0]), "0021: 01, 02, 03, 04, 25");
  EXPECT_FALSE(input[0].drawNo.has_value()) << "the order's own lines stay unnumbered";
  EXPECT_EQ(makeDrawChunks(lines(10)).size(), 1u);
  EXPECT_TRUE(makeDrawChunks({}).empty());
}

TEST(QrcodePages, LineRows) {
  EXPECT_EQ(lineRowText(Draw{{1, 5, 12, 23, 34, 49}, std::nullopt, 1}), "0001: 01, 05, 12, 23, 34, 49");
  EXPECT_EQ(lineRowText(Draw{{3, 7, 15, 22, 30, 38}, std::vector{4}, 11}), "0011: 03, 07, 15, 22, 30, 38 第二區: 04");
  EXPECT_EQ(pageLabel(0), "第1頁");
  EXPECT_EQ(pagePositionText(1, 2), "第2頁，共2頁");
}

TEST(QrcodePages, EachGroupTakesItsText) {
  const auto pages = buildQrcodePages(makeDrawChunks(lines(11)), Json::array({"P1", "P2"}));
  ASSERT_TRUE(pages.has_value());
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ((*pages)[0].qrcode, "P1");
  EXPECT_EQ((*pages)[0].draws.size(), 10u);
  EXPECT_EQ((*pages)[1].qrcode, "P2");
  EXPECT_EQ((*pages)[1].draws.at(0).drawNo, 11);

  const auto none = buildQrcodePages(makeDrawChunks({}), Json::array());
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(QrcodePages, ResultsThatDoNotFitTheGroups) {
  struct Case {
    const char* name;
    int lineCount;
    Json result;
    std::string message;
    bool logged;
  };
  // Eleven lines make two chunks and an empty order none, so one text fits neither. Only these
  // count mismatches carry a diagnostic for the log; a reply that is not a list of strings gets
  // the operator's message alone.
  const Case cases[] = {
      {"one text too few", 11, Json::array({"P1"}), "無法產生QR Code", true},
      {"a text for an empty order", 0, Json::array({"P1"}), "無法產生QR Code", true},
      {"not a list", 3, Json("P1"), "發行服務回覆的內容不是QR Code資料", false},
      {"a list with a number in it", 3, Json::array({1}), "發行服務回覆的內容不是QR Code資料", false},
      {"no result at all", 3, Json(), "發行服務回覆的內容不是QR Code資料", false},
  };
  for (const auto& c : cases) {
    const auto pages = buildQrcodePages(makeDrawChunks(lines(c.lineCount)), c.result);
    ASSERT_FALSE(pages.has_value()) << c.name;
    EXPECT_EQ(pages.error().message, c.message) << c.name;
    EXPECT_EQ(pages.error().diagnostic.has_value(), c.logged) << c.name;
    if (c.logged) {
      EXPECT_EQ(*pages.error().diagnostic, "drawChunks.length !== qrcodeStrings.length");
    }
  }
}

}  // namespace
}  // namespace qm73
