// The journal as the program opens it at start-up, in the test's own config directory:
// the counter's keeping days applied, and a journal that cannot be kept telling the
// operator once while orders go on.

#include "screens/result/journal_keeping.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../issuance/temp_directory.h"
#include "../command_caller.h"
#include "../manual_dispatcher.h"
#include "app_commands.h"
#include "issuance/config_location.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

using namespace std::chrono_literals;

JournalOrder oneLine() {
  return {.lottoType = "539",
          .packageMethod = "系統投注",
          .multiperiod = 1,
          .subtype = std::nullopt,
          .multiplier = std::nullopt,
          .isSystem = false,
          .draws = {{{1, 2, 3, 4, 5}, std::nullopt, std::nullopt}},
          .payloads = {"QM73|539|1|1|0102030405"},
          .bets = 1,
          .price = 50};
}

TEST(JournalKeeping, StartUpRemovesTheDaysBeyondTheCountersKeepingDays) {
  const auto config = userConfigLocation()->directory;
  ASSERT_TRUE(saveSetting(config, kJournalKeepDaysName, "7"));
  {
    auto journal = OrderJournal::open(config / kProgramJournalFile, [](const std::string&) {});
    ASSERT_TRUE(journal) << journal.error();
    for (const auto daysAgo : {0, 7, 8, 20})
      ASSERT_TRUE(journal->record(oneLine(), JournalClock::now() - daysAgo * 24h));
  }
  const auto keeping = openJournalKeeping(kProgramJournalFile);
  const auto journal = keeping->journal();
  ASSERT_TRUE(journal) << journal.error();
  const auto days = (*journal)->days();
  ASSERT_TRUE(days);
  EXPECT_EQ(days->size(), 2u) << "today and the seventh day back";
}

TEST(JournalKeeping, AFolderThatCannotHoldTheJournalTellsOnceAndKeepsNothing) {
  const testing::TempDirectory directory;
  std::ofstream(directory.path() / "a-file") << "";
  const testing::ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", (directory.path() / "a-file").string().c_str());
  const auto keeping = openJournalKeeping(kProgramJournalFile);
  EXPECT_FALSE(keeping->journal());
  const auto first = keeping->keep(oneLine());
  EXPECT_FALSE(first.id);
  ASSERT_EQ(first.effects.size(), 2u);
  EXPECT_EQ(first.effects[1]["kind"], "toast");
  const auto second = keeping->keep(oneLine());
  ASSERT_EQ(second.effects.size(), 1u) << "the toast comes once";
  EXPECT_EQ(second.effects[0]["kind"], "log");
}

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

TEST(JournalKeeping, TheHomeScreensJournalButtonOpensTodaysList) {
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  CommandTable table;
  registerAppCommands(table, ui, documents, AssetStore{std::span<const AssetEntry>()}, kDevServerJournalFile);
  const auto home = testing::call(table, "screen.open", {{"screen", "home"}});
  ASSERT_TRUE(home);
  EXPECT_EQ(home->at("view")["journalLabel"], "今日紀錄");
  const auto tapped = testing::call(table, "screen.send", {{"id", home->at("id")}, {"event", {{"op", "openJournal"}}}});
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->at("effects"),
            Json::parse(R"([{"kind":"navigate","path":"/order-journal","direction":"forward"}])"));
  const auto list = testing::call(table, "screen.open", {{"screen", "order-journal"}});
  ASSERT_TRUE(list) << list.error().message;
  const auto& view = list->at("view");
  EXPECT_TRUE(view["notice"].is_null());
  EXPECT_EQ(view["orders"], Json::array());
  EXPECT_EQ(view["totals"], Json::parse(R"([{"label":"訂單","value":"0筆"},{"label":"注數","value":"0注"},
      {"label":"金額","value":"0元"}])"));
  EXPECT_TRUE(std::filesystem::exists(userConfigLocation()->directory / kDevServerJournalFile));
}

}  // namespace
}  // namespace qm73
