// The journal as the program opens it at start-up, in the test's own config directory:
// the counter's keeping days applied, and a journal that cannot be kept telling the
// operator once while orders go on.

#include "screens/result/journal_keeping.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../issuance/temp_directory.h"
#include "../../journal/local_noon.h"
#include "../../journal/one_line_order.h"
#include "../command_caller.h"
#include "../manual_dispatcher.h"
#include "app_commands.h"
#include "issuance/config_location.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

using namespace std::chrono_literals;

// With 7 keeping days, the entries of today and of 7 days ago stay, and those of 8 and 20 days ago
// go: the limit day itself is still kept. The setting is saved first because opening the journal
// is what applies it.
TEST(JournalKeeping, StartUpRemovesTheDaysBeyondTheCountersKeepingDays) {
  const auto config = userConfigLocation()->directory;
  ASSERT_TRUE(saveSetting(config, kJournalKeepDaysName, "7"));
  // Noon keeps the 24-hour steps on the intended calendar days, even when a clock change shifts
  // one of them by an hour.
  const auto now = testing::localNoon();
  {
    // The inner block closes this journal before start-up opens the same file, so the clean-up
    // works on finished entries as after a real restart.
    auto journal = OrderJournal::open(config / kProgramJournalFile, [](const std::string&) {});
    ASSERT_TRUE(journal) << journal.error();
    for (const auto daysAgo : {0, 7, 8, 20}) ASSERT_TRUE(journal->record(testing::oneLineOrder(), now - daysAgo * 24h));
  }
  // Start-up gets the same fixed moment the entries were dated from; with the real clock, a run
  // across midnight could move the limit by a day.
  const auto keeping = openJournalKeeping(kProgramJournalFile, [now] { return now; });
  const auto journal = keeping->journal();
  ASSERT_TRUE(journal) << journal.error();
  const auto days = (*journal)->days();
  ASSERT_TRUE(days);
  ASSERT_EQ(days->size(), 2u) << "today and the seventh day back";
  // Days are listed newest first, so today is at the front.
  EXPECT_EQ(days->front(), testing::kLocalNoonDay);
}

// The config directory is pointed at an ordinary file, so nothing can be created beneath it and
// opening must fail. Each failed keep() still leaves a log notice, but the toast for the operator
// comes with the first one alone.
TEST(JournalKeeping, AFolderThatCannotHoldTheJournalTellsOnceAndKeepsNothing) {
  const testing::TempDirectory directory;
  std::ofstream(directory.path() / "a-file") << "";
  const testing::ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", (directory.path() / "a-file").string().c_str());
  const auto keeping = openJournalKeeping(kProgramJournalFile);
  EXPECT_FALSE(keeping->journal());
  EXPECT_FALSE(keeping->keep(testing::oneLineOrder()));
  // Taking the notices also empties them, which is why the second call shows just what the second
  // failure added.
  const auto first = keeping->takeNotices();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]["kind"], "toast");
  EXPECT_FALSE(keeping->keep(testing::oneLineOrder()));
  const auto second = keeping->takeNotices();
  ASSERT_EQ(second.size(), 1u) << "the toast comes once";
  EXPECT_EQ(second[0]["kind"], "log");
}

// The file is cut to nothing while the journal is still open on it. The next order must notice
// this, start a new file and go into it, so the caller sees success and learns of the loss through
// the notices.
TEST(JournalKeeping, AJournalFileEmptiedMeanwhileIsNoticedAtTheNextOrderWhichGoesIntoANewOne) {
  const testing::TempDirectory directory;
  const auto file = directory.path() / "journal.sqlite3";
  // Declared before the journal keeping, whose log callback refers to it, so that it is destroyed
  // after it.
  std::vector<std::string> logged;
  JournalKeeping keeping(OrderJournal::open(file, [](const std::string&) {}), systemNow,
                         [&logged](const std::string& line) { logged.push_back(line); });
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(keeping.keep(testing::oneLineOrder()));
  // Ordinary keeping says nothing. This also shows that the notices read after the cut come from
  // the cut.
  EXPECT_EQ(keeping.takeNotices(), Effects::array());
  std::filesystem::resize_file(file, 0);

  ASSERT_TRUE(keeping.keep(testing::oneLineOrder())) << "the order still goes in";
  const auto told = keeping.takeNotices();
  ASSERT_EQ(told.size(), 2u) << told;
  EXPECT_EQ(told[0]["kind"], "log");
  EXPECT_EQ(told[1], effect::toast("今日紀錄的檔案不見了或被截斷，之前的紀錄無法找回，已另建新檔繼續保存"));
  ASSERT_EQ(logged.size(), 2u) << "why, and where the remains went";
  EXPECT_NE(logged[0].find("被截短了"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("另建新檔"), std::string::npos) << logged[1];
  ASSERT_TRUE(keeping.keep(testing::oneLineOrder()));
  EXPECT_EQ(keeping.takeNotices(), Effects::array()) << "told once";

  const auto atNextStart = OrderJournal::open(file, [](const std::string&) {});
  ASSERT_TRUE(atNextStart);
  // Two entries: the order that met the emptied file and the one after it. The four kept earlier
  // are gone, as the toast says.
  EXPECT_EQ(atNextStart->entriesOn(*atNextStart->dayOf(JournalClock::now()))->size(), 2u);
}

// The dispatcher holds posted work until runPending(), which makes the order visible: registering
// the commands must only queue the opening of the journal, and the file appears once the loop
// runs.
TEST(JournalKeeping, TheProgramOpensItsJournalOnceItsLoopRunsNotBeforeItsWindow) {
  const testing::TempDirectory directory;
  const testing::ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", directory.path().string().c_str());
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  CommandTable table;
  registerAppCommands(table, ui, documents, AssetStore{std::span<const AssetEntry>()}, kProgramJournalFile);
  EXPECT_FALSE(std::filesystem::exists(directory.path() / kProgramJournalFile));
  ui.runPending();
  EXPECT_TRUE(std::filesystem::exists(directory.path() / kProgramJournalFile));
}

// The test never calls runPending() itself, so the list has to open without waiting for the queued
// start-up step. The tap only answers with a navigate effect; opening the screen it points to is a
// separate command, sent below as the view would.
TEST(JournalKeeping, TheHomeScreensJournalButtonOpensTodaysList) {
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  CommandTable table;
  registerAppCommands(table, ui, documents, AssetStore{std::span<const AssetEntry>()}, kDevServerJournalFile);
  const auto home = testing::call(table, "screen.open", {{"screen", "home"}});
  ASSERT_TRUE(home);
  EXPECT_EQ(home->at("view")["journalLabel"], "今日紀錄");
  // The event is addressed by the id that opening the home screen returned.
  const auto tapped = testing::call(table, "screen.send", {{"id", home->at("id")}, {"event", {{"op", "openJournal"}}}});
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->at("effects"),
            Json::parse(R"([{"kind":"navigate","path":"/order-journal","direction":"forward"}])"));
  const auto list = testing::call(table, "screen.open", {{"screen", "order-journal"}});
  ASSERT_TRUE(list) << list.error().message;
  const auto& view = list->at("view");
  EXPECT_TRUE(view["notice"].is_null());
  EXPECT_EQ(view["orders"], Json::array());
  // A day without orders still shows all three totals, as zeros, and no notice, so an empty list
  // is not mistaken for a journal that failed to open.
  EXPECT_EQ(view["totals"], Json::parse(R"([{"label":"訂單","value":"0筆"},{"label":"注數","value":"0注"},
      {"label":"金額","value":"0元"}])"));
  EXPECT_TRUE(std::filesystem::exists(userConfigLocation()->directory / kDevServerJournalFile));
}

}  // namespace
}  // namespace qm73
