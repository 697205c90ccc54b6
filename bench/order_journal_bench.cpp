// The order journal's two costs the operator could feel: keeping the largest order (2,931
// lines, 294 payloads) before its first page shows, and opening 今日紀錄 on a day of 2,000
// orders (the journal screen's model: the day's list read and its view built).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "screens/journal/order_journal_page.h"
#include "screens/result/journal_keeping.h"
#include "screens/result/order_hand_over.h"
#include "temp_directory.h"

namespace qm73 {
namespace {

constexpr int kLinesOfLargestOrder = 2931;
constexpr int kOrdersOfABusyDay = 2000;

// An order of lines lines on "649", with one payload of issued length per ten lines.
JournalOrder order649(int lines) {
  JournalOrder order{.lottoType = "649",
                     .packageMethod = "聰明包牌",
                     .multiperiod = 1,
                     .subtype = std::nullopt,
                     .multiplier = std::nullopt,
                     .isSystem = false,
                     .draws = {},
                     .payloads = {},
                     .bets = static_cast<std::uint64_t>(lines),
                     .price = static_cast<std::uint64_t>(lines) * 50};
  for (int line = 0; line < lines; ++line) {
    const int first = 1 + line % 43;
    order.draws.push_back({{first, first + 1, first + 2, first + 3, first + 4, first + 6}, std::nullopt, std::nullopt});
    if (line % 10 == 0) order.payloads.push_back(std::string(600, static_cast<char>('A' + line % 26)));
  }
  return order;
}

OrderJournal openJournal(const testing::TempDirectory& directory) {
  auto journal = OrderJournal::open(directory.path() / "journal.sqlite3", [](const std::string&) {});
  if (!journal) throw std::runtime_error(journal.error());
  return std::move(*journal);
}

void BM_KeepTheLargestOrder(benchmark::State& state) {
  const testing::TempDirectory directory;
  auto journal = openJournal(directory);
  const auto order = order649(kLinesOfLargestOrder);
  for (auto _ : state) benchmark::DoNotOptimize(journal.record(order, JournalClock::now()));
}
BENCHMARK(BM_KeepTheLargestOrder)->Unit(benchmark::kMillisecond);

void BM_OpenADayOf2000Orders(benchmark::State& state) {
  const testing::TempDirectory directory;
  auto journal = openJournal(directory);
  const auto order = order649(12);
  for (int made = 0; made < kOrdersOfABusyDay; ++made) {
    if (!journal.record(order, JournalClock::now())) throw std::runtime_error("the day's orders were not kept");
  }
  const auto keeping = std::make_shared<JournalKeeping>(std::move(journal));
  const auto orders = std::make_shared<OrderHandOver>();
  for (auto _ : state) {
    const OrderJournalPage page(keeping, orders);
    if (page.entries().size() != kOrdersOfABusyDay) throw std::runtime_error("the day's list is incomplete");
    benchmark::DoNotOptimize(page.view());
  }
}
BENCHMARK(BM_OpenADayOf2000Orders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm73
