// How fast the limit package can pick random lines out of millions by rank.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/combination_count.h"
#include "model/k_combinations.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

void BM_KCombinationsAt49Choose6(benchmark::State& state) {
  const KCombinations<int> lotto(rangeInclusive(1, 49), 6);
  const auto length = static_cast<std::int64_t>(lotto.length());
  std::int64_t rank = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lotto.at(rank));
    rank = (rank + 104729) % length;  // a prime stride visits ranks all over the range
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KCombinationsAt49Choose6);

void BM_RandomIndices4000Of49Choose6(benchmark::State& state) {
  const std::uint64_t n = combinationCount(49, 6);
  for (auto _ : state) benchmark::DoNotOptimize(randomIndices(n, 4000).value());
  state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_RandomIndices4000Of49Choose6);

void BM_IterateAll16Choose6(benchmark::State& state) {
  const KCombinations<int> system(rangeInclusive(1, 16), 6);
  for (auto _ : state) {
    std::size_t seen = 0;
    for (const auto& subset : system) seen += subset.size();
    benchmark::DoNotOptimize(seen);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(system.length()));
}
BENCHMARK(BM_IterateAll16Choose6);

}  // namespace
}  // namespace qm73
