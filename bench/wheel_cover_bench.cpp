// How long the exhaustive guarantee check of the shipped wheel table takes: the whole
// table, and its two heaviest entries on their own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "model/wheel_table.h"

namespace qm73 {
namespace {

const WheelTable& shippedTable() {
  // Read and parsed on the first call only; later callers share the same table for the life of the
  // process. A file that does not parse makes value() throw.
  static const WheelTable table = [] {
    std::ifstream file(QM73_SOURCE_DIR "/www/assets/smart-array.json");
    std::stringstream text;
    text << file.rdbuf();
    return parseWheelTable(text.str()).value();
  }();
  return table;
}

void BM_ParseShippedTable(benchmark::State& state) {
  std::ifstream file(QM73_SOURCE_DIR "/www/assets/smart-array.json");
  std::stringstream text;
  text << file.rdbuf();
  // The text is held in memory so that the loop times parsing alone, without the disk. It parses
  // afresh each time instead of using shippedTable(), which would parse only once.
  const std::string document = text.str();
  for (auto _ : state) benchmark::DoNotOptimize(parseWheelTable(document));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_ParseShippedTable)->Unit(benchmark::kMillisecond);

void BM_CheckCoverageWholeTable(benchmark::State& state) {
  // Fetched before the loop, so the first parse is not counted as checking time.
  const WheelTable& table = shippedTable();
  for (auto _ : state) {
    std::uint64_t uncovered = 0;
    for (const WheelPool& pool : table.pools()) {
      for (const WheelEntry& entry : pool.entries) {
        // The counts are summed and handed to DoNotOptimize so that no check can be dropped as
        // unused; the sum itself is not judged.
        uncovered += checkCoverage(pool.poolSize, entry.guarantee, entry.lines).uncoveredCount;
      }
    }
    benchmark::DoNotOptimize(uncovered);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.entryCount()));
}
BENCHMARK(BM_CheckCoverageWholeTable)->Unit(benchmark::kMillisecond);

void BM_CheckCoverageEntry(benchmark::State& state, int lineSize, int poolSize, Guarantee guarantee) {
  const auto* lines = shippedTable().find(lineSize, poolSize, guarantee);
  // find gives a null pointer for an entry the table does not hold, so this must come before the
  // loop dereferences it.
  if (lines == nullptr) return state.SkipWithError("entry missing from the shipped table");
  for (auto _ : state) benchmark::DoNotOptimize(checkCoverage(poolSize, guarantee, *lines));
}
BENCHMARK_CAPTURE(BM_CheckCoverageEntry, pool49_6_3, 6, 49, Guarantee{6, 3})->Unit(benchmark::kMillisecond);
// The arguments are line size, pool size and guarantee: pool18_7_6 checks lines of 6 from 18
// numbers under Guarantee{7, 6}.
BENCHMARK_CAPTURE(BM_CheckCoverageEntry, pool18_7_6, 6, 18, Guarantee{7, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckCoverageEntry, pool20_7_5, 6, 20, Guarantee{7, 5})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm73
