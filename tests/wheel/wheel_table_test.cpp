/*
 * Checks how the wheel table is read from JSON, searched, written back and refused. One small
 * document serves the reading test and the round trip, both of which depend on pools and entries
 * keeping their document order. The last test feeds damaged documents and expects an error instead
 * of a table, with a message that points at the fault.
 */
#include "model/wheel_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qm73 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Since 7,5 stands before 3,3, a reader that sorted its keys would fail the order check. The
// entries hold 1 + 4 + 3 = 8 lines.
constexpr std::string_view kSmallTable = R"({
  "6,7": {"7,5": [[1,2,3,4,5,6]], "3,3": [[1,2,3,4,5,6],[1,2,3,4,5,7],[1,3,4,5,6,7],[2,3,4,5,6,7]]},
  "5,7": {"4,3": [[1,2,3,4,5],[1,2,3,5,6],[1,3,4,6,7]]}
})";

TEST(WheelTable, ReadsPoolsAndEntriesInDocumentOrder) {
  const auto table = parseWheelTable(kSmallTable);
  ASSERT_TRUE(table.has_value()) << table.error();
  ASSERT_EQ(table->pools().size(), 2u);
  EXPECT_EQ(table->pools()[0].lineSize, 6);
  EXPECT_EQ(table->pools()[0].poolSize, 7);
  EXPECT_EQ(table->pools()[0].entries[0].guarantee.hit1, 7);
  EXPECT_EQ(table->entryCount(), 3u);
  EXPECT_EQ(table->lineCount(), 8u);

  const auto* lines = table->find(5, 7, {4, 3});
  ASSERT_NE(lines, nullptr);
  EXPECT_THAT(*lines, ElementsAre(ElementsAre(1, 2, 3, 4, 5), ElementsAre(1, 2, 3, 5, 6), ElementsAre(1, 3, 4, 6, 7)));
  // Both misses give null: here the pool exists without this guarantee, below the pool itself is
  // absent.
  EXPECT_EQ(table->find(5, 7, {3, 3}), nullptr);
  EXPECT_EQ(table->find(6, 8, {7, 5}), nullptr);
}

TEST(WheelTable, WritesBackTheSameDocument) {
  const auto table = parseWheelTable(kSmallTable);
  ASSERT_TRUE(table.has_value());
  // The comparison is between parsed values, so spacing is ignored, while ordered_json keeps the
  // order of keys and compares it.
  EXPECT_EQ(wheelTableToJson(*table), nlohmann::ordered_json::parse(kSmallTable));
}

TEST(WheelTable, RefusesDamagedDocumentsNamingTheFault) {
  struct Case {
    std::string_view document;
    std::string_view fault;
  };
  // Line numbers in the messages count from 1. Numbers in a key are read strictly, so the space in
  // "6, 7" is refused, and 65 is just past the largest pool. The guarantee 8,5 fails because a
  // pool of 7 cannot yield 8 drawn numbers; 4,5 fails because 5 matches exceed the 4 drawn.
  const Case cases[] = {
      {R"({"6,7": )", "not valid JSON"},
      {R"([[1,2,3]])", "not a JSON object"},
      {R"({"6, 7": {}})", "\" 7\" is not a positive decimal integer"},
      {R"({"6;7": {}})", "not two integers joined by a comma"},
      {R"({"6,x": {}})", "\"x\" is not a positive decimal integer"},
      {R"({"0,7": {}})", "\"0\" is not a positive decimal integer"},
      {R"({"7,6": {}})", "lines of 7 do not fit a pool of 6"},
      {R"({"6,65": {}})", "pool \"6,65\" is larger than 64 numbers"},
      {R"({"6,7": []})", "pool \"6,7\" is not an object"},
      {R"({"6,7": {"4,5": [[1,2,3,4,5,6]]}})", "can promise 5 of 4"},
      {R"({"6,7": {"8,5": [[1,2,3,4,5,6]]}})", "can promise 5 of 8"},
      {R"({"5,7": {"5,6": [[1,2,3,4,5]]}})", "can promise 6 of 5"},
      {R"({"6,7": {"3,3": {}}})", "\"6,7\" / \"3,3\": lines are not an array"},
      {R"({"6,7": {"3,3": [[1,2,3,4,5]]}})", "line 1 (1 2 3 4 5) has 5 positions, not 6"},
      {R"({"6,7": {"3,3": [[1,2,3,4,5,6],[2,3,4,5,6,8]]}})", "line 2 (2 3 4 5 6 8) has a position outside 1..7"},
      {R"({"6,7": {"3,3": [[0,2,3,4,5,6]]}})", "line 1 holds position 0"},
      {R"({"6,7": {"3,3": [[1,2,3,4,6,5]]}})", "line 1 (1 2 3 4 6 5) is not strictly ascending"},
      {R"({"6,7": {"3,3": [[1,2,3,3,5,6]]}})", "line 1 (1 2 3 3 5 6) is not strictly ascending"},
      {R"({"6,7": {"3,3": [[1,2,3,4,5,6],[1,2,3,4,5,7],[1,2,3,4,5,6]]}})", "line 3 (1 2 3 4 5 6) repeats line 1"},
      {R"({"6,7": {"3,3": [[1,2,3,4,5,6.5]]}})", "holds 6.5, not an integer"},
      {R"({"6,7": {"3,3": [[1,2,3,4,5,"6"]]}})", "holds \"6\", not an integer"},
      {R"({"6,7": {"3,3": [7]}})", "line 1 is not an array"},
  };
  for (const Case& c : cases) {
    const auto table = parseWheelTable(c.document);
    ASSERT_FALSE(table.has_value()) << c.document;
    EXPECT_THAT(table.error(), HasSubstr(c.fault)) << c.document;
  }
}

}  // namespace
}  // namespace qm73
