// How long the limit package takes to make its lines: the largest budget (200,000元 buys
// 4,000 lines on "649") over a pick of millions of possible lines, over a pick that holds
// barely more lines than asked for, and over one that holds fewer (refused).

#include <benchmark/benchmark.h>

#include "model/limit_package.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

void runLimitPackage(benchmark::State& state, const LimitPackagePick& pick) {
  for (auto _ : state) {
    auto lines = genPackageLimit(pick);
    if (lines.has_value() != (state.range(0) == 1)) state.SkipWithError("unexpected outcome");
    benchmark::DoNotOptimize(lines);
  }
}

// 4,000 lines out of C(49, 6) = 13,983,816.
void BM_Limit649All49Numbers4000Lines(benchmark::State& state) {
  runLimitPackage(state, {6, {}, rangeInclusive(1, 49), std::nullopt, 4000});
}
BENCHMARK(BM_Limit649All49Numbers4000Lines)->Arg(1)->Unit(benchmark::kMicrosecond);

// 5 主支 and 44 others hold 44 lines: all of them (2,200元), and 4,000 refused.
void BM_Limit649FiveRequiredAll44Lines(benchmark::State& state) {
  runLimitPackage(state, {6, rangeInclusive(1, 5), rangeInclusive(6, 49), std::nullopt, 44});
}
BENCHMARK(BM_Limit649FiveRequiredAll44Lines)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Limit649FiveRequired4000LinesRefused(benchmark::State& state) {
  runLimitPackage(state, {6, rangeInclusive(1, 5), rangeInclusive(6, 49), std::nullopt, 4000});
}
BENCHMARK(BM_Limit649FiveRequired4000LinesRefused)->Arg(0)->Unit(benchmark::kMicrosecond);

// 2 主支 and 20 others hold C(20, 4) = 4,845 lines: 4,000 of them, most ranks drawn twice.
void BM_Limit649TwoRequired4000Of4845Lines(benchmark::State& state) {
  runLimitPackage(state, {6, {1, 2}, rangeInclusive(30, 49), std::nullopt, 4000});
}
BENCHMARK(BM_Limit649TwoRequired4000Of4845Lines)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Rotation649AroundOneNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(genPackageAllWithRequired({49, 6, {25}, std::nullopt}));
}
BENCHMARK(BM_Rotation649AroundOneNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm73
