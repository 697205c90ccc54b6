// 今日紀錄 as the operator reads it: the title of the day shown, and what the page says of
// a journal that was damaged and moved aside, or that is not kept at all.

#include "screens/journal/order_journal_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../captured_log.h"
#include "../../issuance/temp_directory.h"
#include "../../journal/local_noon.h"
#include "../../journal/one_line_order.h"

namespace qm73 {
namespace {

using namespace std::chrono_literals;

class OrderJournalPageTest : public ::testing::Test {
 protected:
  // The path is the same on every call within a test, which lets a test write a journal, or a
  // broken file, first and then have open() find it.
  std::filesystem::path file() const { return directory_.path() / "journal.sqlite3"; }
  OrderJournalPage open() {
    // The page's clock is fixed to localNoon(), the same moment the tests record orders at, so
    // "today" does not depend on when the suite runs.
    return OrderJournalPage(std::make_shared<JournalKeeping>(OrderJournal::open(file(), [](const std::string&) {}),
                                                             [] { return testing::localNoon(); }),
                            std::make_shared<OrderHandOver>());
  }

  testing::TempDirectory directory_;
};

TEST_F(OrderJournalPageTest, TheTitleSaysWhichDayIsShown) {
  std::string earlier;
  {
    // This journal lives only in the inner block, so it is destroyed before the page opens the
    // same file. The day's text is carried out in earlier.
    auto journal = OrderJournal::open(file(), [](const std::string&) {});
    ASSERT_TRUE(journal) << journal.error();
    ASSERT_TRUE(journal->record(testing::oneLineOrder(), testing::localNoon()));
    // Counting from noon keeps the result on the intended date: if a clock change falls in the
    // three days, 3 * 24 hours lands at 11:00 or 13:00, still the same day.
    ASSERT_TRUE(journal->record(testing::oneLineOrder(), testing::localNoon() - 3 * 24h));
    earlier = journal->dayOf(testing::localNoon() - 3 * 24h).value();
  }
  auto page = open();
  EXPECT_EQ(page.view()["title"], "今日紀錄");
  ASSERT_TRUE(page.chooseDay(earlier));
  EXPECT_EQ(page.view()["title"], earlier + " 紀錄");
  // Two orders were recorded on two days, so one entry shows that the list is limited to the
  // chosen day.
  EXPECT_EQ(page.entries().size(), 1u);
  ASSERT_TRUE(page.chooseDay(page.view()["day"]["options"][0]["value"].get<std::string>()));
  EXPECT_EQ(page.view()["title"], "今日紀錄");
}

TEST_F(OrderJournalPageTest, AJournalMovedAsideAtStartUpIsToldAboveTheNewList) {
  // The bytes lack the header an SQLite file starts with, so they cannot be read as a database.
  // The stream is a temporary, flushed and closed at the end of the statement, before open() reads
  // the file.
  std::ofstream(file(), std::ios::binary) << std::string(8192, '\x7f');
  auto page = open();
  const auto notice = page.view()["notice"];
  // get<std::string>() throws on a null notice, so the type is asserted first. The text is then
  // checked from both ends, leaving the varying part of the file name free.
  ASSERT_TRUE(notice.is_string()) << page.view();
  EXPECT_TRUE(notice.get<std::string>().starts_with(
      "今日紀錄檔已損壞，已另建新檔；先前的訂單留在舊檔 journal.sqlite3.damaged-"))
      << notice;
  EXPECT_TRUE(notice.get<std::string>().ends_with("，不在這裡")) << notice;
  EXPECT_EQ(page.view()["orders"], Json::array());
}

TEST_F(OrderJournalPageTest, AJournalNotKeptIsToldInWordsWithItsReasonInTheLogOnly) {
  // Created before the page so that a message logged during construction is caught too.
  const testing::CapturedLog log;
  // The unexpected value takes the place of a failed OrderJournal::open, so no file is needed to
  // reach this state.
  OrderJournalPage page(std::make_shared<JournalKeeping>(
                            std::unexpected(std::string("無法開啟今日紀錄 x：unable to open database file"))),
                        std::make_shared<OrderHandOver>());
  // The exact comparison also proves that the reason does not leak into the notice.
  EXPECT_EQ(page.view()["notice"], "今日紀錄無法開啟：訂單照常出票與列印，但不會留下紀錄");
  EXPECT_NE(log.text().find("unable to open database file"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace qm73
