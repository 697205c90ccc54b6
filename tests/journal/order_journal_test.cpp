// The journal against real SQLite files in a private directory: what goes in comes back,
// days are the counter's local days, old days leave, and a damaged or unreachable file is
// handled as the counter needs.

#include "journal/order_journal.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>

#include "../issuance/temp_directory.h"
#include "local_noon.h"

namespace qm73 {
namespace {

using namespace std::chrono_literals;
using testing::kLocalNoonDay;
using testing::localNoon;
using testing::TempDirectory;

// Has two draws, each with a second list of numbers, and leaves subtype and multiplier empty.
JournalOrder order638() {
  return {
      .lottoType = "638",
      .packageMethod = "大全餐",
      .multiperiod = 2,
      .subtype = std::nullopt,
      .multiplier = std::nullopt,
      .isSystem = false,
      .draws = {{{1, 2, 3, 4, 5, 6}, std::vector{1}, std::nullopt}, {{1, 2, 3, 4, 5, 7}, std::vector{8}, std::nullopt}},
      .payloads = {"QM73|638|2|2|010203040506:01,010203040507:08"},
      .bets = 2,
      .price = 400};
}

// The counterpart of order638: subtype, multiplier and isSystem are set and the draw has no second
// list, so the two together take the optional fields through the journal both filled and empty.
JournalOrder order5392() {
  return {.lottoType = "5392",
          .packageMethod = "系統投注",
          .multiperiod = 1,
          .subtype = 3,
          .multiplier = 4,
          .isSystem = true,
          .draws = {{{1, 2, 3, 4}, std::nullopt, std::nullopt}},
          .payloads = {"QM73|5392|1|1|01020304"},
          .bets = 4,
          .price = 400};
}

class OrderJournalTest : public ::testing::Test {
 protected:
  // Opens the same file each time, so a second call in a test is a reopening. The callback keeps a
  // pointer to the fixture, which outlives the journals local to a test body.
  std::expected<OrderJournal, std::string> open() {
    return OrderJournal::open(file_, [this](const std::string& line) { log_.push_back(line); });
  }

  // Declared before file_, whose initializer uses its path.
  TempDirectory directory_;
  std::filesystem::path file_ = directory_.path() / "journal.sqlite3";
  std::vector<std::string> log_;
  // The moment the orders are issued at: the days listed follow from it alone.
  JournalClock::time_point now_ = localNoon();
};

TEST_F(OrderJournalTest, KeepsOrdersAndListsADayNewestFirst) {
  auto journal = open();
  ASSERT_TRUE(journal) << journal.error();
  // A minute apart, so the listing has an order to show: 11:59:00 for this one and 12:00:00 for
  // the next.
  const auto older = journal->record(order638(), now_ - 1min);
  const auto newer = journal->record(order5392(), now_);
  ASSERT_TRUE(older && newer);
  ASSERT_TRUE(journal->countPrint(*older));

  const auto found = journal->find(*older);
  // Two questions in one: the outer value says the lookup worked, the inner one that the order
  // exists. An unknown id, tried further down, is a lookup that worked and found nothing.
  ASSERT_TRUE(found && *found);
  const auto& kept = **found;
  EXPECT_EQ(kept.draws, order638().draws);
  EXPECT_EQ(kept.payloads, order638().payloads);
  EXPECT_EQ(kept.packageMethod, "大全餐");
  EXPECT_EQ(kept.multiperiod, 2);
  EXPECT_FALSE(kept.subtype);
  const auto system = journal->find(*newer);
  ASSERT_TRUE(system && *system);
  EXPECT_EQ((*system)->subtype, 3);
  EXPECT_EQ((*system)->multiplier, 4);
  EXPECT_TRUE((*system)->isSystem);
  const auto missing = journal->find(*newer + 100);
  EXPECT_TRUE(missing && !*missing) << "no such order";

  const auto today = journal->dayOf(now_);
  ASSERT_TRUE(today) << today.error();
  EXPECT_EQ(*today, kLocalNoonDay) << "the counter's own day";
  const auto entries = journal->entriesOn(*today);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].id, *newer);
  EXPECT_EQ((*entries)[0].printCount, 0u);
  EXPECT_EQ((*entries)[1].id, *older);
  EXPECT_EQ((*entries)[1].printCount, 1u);
  EXPECT_EQ((*entries)[1].price, 400u);
  EXPECT_EQ((*entries)[0].time, "12:00:00");
  EXPECT_EQ((*entries)[1].time, "11:59:00");
  // Both orders fall on one day, which is listed once.
  EXPECT_EQ(journal->days(), std::vector{*today});
}

TEST_F(OrderJournalTest, RemovesTheDaysBeyondTheKeepingDays) {
  auto journal = open();
  ASSERT_TRUE(journal) << journal.error();
  // Keeping 30 days removes the orders 31 and 45 days old, which makes 2, and leaves days 0, 1 and
  // 30. Keeping 1 day afterwards removes only the one from day 30.
  for (const int daysAgo : {0, 1, 30, 31, 45}) ASSERT_TRUE(journal->record(order638(), now_ - daysAgo * 24h));
  EXPECT_EQ(journal->removeOlderThan(30, now_), 2u);
  const auto days = journal->days();
  ASSERT_TRUE(days);
  ASSERT_EQ(days->size(), 3u);
  // Days come newest first, so today is at the front and the oldest kept day at the back.
  EXPECT_EQ(days->front(), journal->dayOf(now_));
  EXPECT_EQ(days->back(), journal->dayOf(now_ - 30 * 24h)) << "the thirtieth day back stays";
  EXPECT_EQ(journal->removeOlderThan(1, now_), 1u);
}

// The inner block destroys the first journal before the second opens, so the order found can only
// have come from disk.
TEST_F(OrderJournalTest, SurvivesReopeningAndIsTheUsersAlone) {
  JournalOrderId id = 0;
  {
    auto journal = open();
    ASSERT_TRUE(journal) << journal.error();
    id = journal->record(order638(), now_).value();
  }
  auto reopened = open();
  ASSERT_TRUE(reopened) << reopened.error();
  const auto found = reopened->find(id);
  ASSERT_TRUE(found && *found);
  EXPECT_EQ((*found)->payloads, order638().payloads);
  EXPECT_TRUE(log_.empty());
#ifndef _WIN32
  // Looked at while the reopened journal still holds the file, since SQLite normally deletes the
  // -wal file when the last connection closes.
  for (const char* part : {"", "-wal"}) {
    struct stat status {};
    ASSERT_EQ(::stat((file_.string() + part).c_str(), &status), 0) << part;
    EXPECT_EQ(status.st_mode & 0777, 0600u) << part;
  }
#endif
}

TEST_F(OrderJournalTest, ADamagedFileIsMovedAsideAndANewJournalStarted) {
  // One byte repeated, so the file lacks the header SQLite looks for and can't be taken for a
  // database.
  const std::string damage(8192, '\x5a');
  std::ofstream(file_, std::ios::binary) << damage;
  auto journal = open();
  ASSERT_TRUE(journal) << journal.error();
  // Opening still succeeds, and the one line logged is what tells of the damage.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("已損壞"), std::string::npos) << log_[0];
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(directory_.path())) {
    if (entry.path().filename().string().starts_with("journal.sqlite3.damaged-")) aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream moved(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), damage) << "kept as it was";
  EXPECT_TRUE(journal->record(order638(), now_)) << "the new journal keeps orders";
}

// Each case damages the file under an open journal, then goes through the recovery: fileLost gives
// the reason, startAfresh takes the old journal over and returns a new one, and a later open finds
// the order recorded since.
TEST_F(OrderJournalTest, AFileDeletedOrCutShortIsNoticedAndANewJournalTakesTheNextOrder) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    const char* reason;
  };
  const std::vector<Case> cases = {
#ifndef _WIN32  // Windows deletes no file SQLite holds open
      {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, "已不在"},
#endif
      {"emptied", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }, "被截短了"},
      {"cut short",
       [](const std::filesystem::path& file) {
         // A single missing byte must be enough to be noticed.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
       },
       "被截短了"},
  };
  for (const auto& c : cases) {
    // A folder for each case, so no file left by one is met by the next.
    const auto folder = directory_.path() / c.name;
    std::filesystem::create_directory(folder);
    const auto file = folder / "journal.sqlite3";
    const auto log = [this](const std::string& line) { log_.push_back(line); };
    auto journal = OrderJournal::open(file, log);
    ASSERT_TRUE(journal) << c.name << ": " << journal.error();
    JournalOrderId lastId = 0;
    // Four orders, so that the last id is well past the first and a new file that merely began
    // counting again would fail the comparison below.
    for (int i = 0; i < 4; ++i) lastId = journal->record(order638(), now_).value();
    // The journal's own writes change the file too, and must not be taken for a loss.
    EXPECT_FALSE(journal->fileLost()) << c.name << ": after its own writes";

    c.damage(file);
    const auto lost = journal->fileLost();
    ASSERT_TRUE(lost) << c.name;
    EXPECT_NE(lost->find(c.reason), std::string::npos) << c.name << ": " << *lost;
    // Cleared so that the count below covers startAfresh alone.
    log_.clear();
    // The old journal is moved from here and not used again; its last id and the reason were taken
    // beforehand.
    auto renewed = OrderJournal::startAfresh(std::move(*journal), log);
    ASSERT_TRUE(renewed) << c.name << ": " << renewed.error();
    ASSERT_EQ(log_.size(), 1u) << c.name;
    EXPECT_NE(log_[0].find("另建新檔"), std::string::npos) << c.name << ": " << log_[0];
    const auto id = renewed->record(order5392(), now_);
    ASSERT_TRUE(id) << c.name;
    EXPECT_GT(*id, lastId) << c.name << ": an id still on screen names no other order";
    EXPECT_FALSE(renewed->fileLost()) << c.name;

    // Opens the path a second time, as a restart would, to show that the new order went into the
    // file there and not into the one that was lost. Exactly one entry means the four earlier
    // orders don't come back.
    auto atNextStart = OrderJournal::open(file, log);
    ASSERT_TRUE(atNextStart) << c.name;
    const auto entries = atNextStart->entriesOn(*atNextStart->dayOf(now_));
    ASSERT_TRUE(entries && entries->size() == 1u) << c.name << ": the order after the loss is there";
    EXPECT_EQ(entries->front().id, *id) << c.name;
  }
}

TEST_F(OrderJournalTest, AFolderThatCannotHoldTheFileFailsWithItsName) {
  // Opening the stream is what creates this plain file, and a path that runs through it as a
  // folder can't be opened.
  std::ofstream(directory_.path() / "not-a-folder") << "";
  const auto journal = OrderJournal::open(directory_.path() / "not-a-folder" / "journal.sqlite3",
                                          [this](const std::string& line) { log_.push_back(line); });
  // The failure comes back to the caller as an error that names the path, and nothing is logged.
  ASSERT_FALSE(journal);
  EXPECT_NE(journal.error().find("not-a-folder"), std::string::npos) << journal.error();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace qm73
