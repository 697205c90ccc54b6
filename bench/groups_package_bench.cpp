// The group package's speed: the line count follows every click, so it must come out at
// once for any grouping, and a package of the most lines allowed (2,000) must be made in
// a blink, both by the generator and through the screen's package button.

#include <benchmark/benchmark.h>

#include "../tests/model/consecutive_groups.h"
#include "model/groups_package.h"
#include "screens/packages/groups/package_groups_page.h"

namespace qm73 {
namespace {

using testing::consecutiveGroups;

GroupsPackagePick inputs(const std::vector<int>& sizes, std::optional<Zone2Choice> zone2 = std::nullopt) {
  return {.groups = consecutiveGroups(sizes), .isRequired = {}, .selectCount = 6, .zone2 = std::move(zone2)};
}

// 823,543 lines, counted without making one.
void BM_CountSevenGroupsOfSeven(benchmark::State& state) {
  const auto sevenBySeven = inputs({7, 7, 7, 7, 7, 7, 7});
  for (auto _ : state) benchmark::DoNotOptimize(groupsDrawCount(sevenBySeven));
}
BENCHMARK(BM_CountSevenGroupsOfSeven);

void generate2000(benchmark::State& state, const GroupsPackagePick& package) {
  for (auto _ : state) benchmark::DoNotOptimize(generateGroupsPackage(package));
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK_CAPTURE(generate2000, six_groups_649, inputs({1, 4, 4, 5, 5, 5}))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generate2000, seven_groups_649, inputs({2, 2, 2, 2, 2, 3, 7}))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generate2000, six_groups_638_zone2_random, inputs({1, 4, 4, 5, 5, 5}, Zone2Choice{}))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generate2000, six_groups_638_zone2_extra_group,
                  inputs({1, 2, 4, 5, 5, 5}, Zone2Choice{.mode = Zone2Mode::extraGroup, .numbers = {3, 7}}))
    ->Unit(benchmark::kMicrosecond);

// The package button of a screen holding 2,000 lines: count, generate, hand the order over.
void BM_PackageButton2000Lines(benchmark::State& state) {
  auto orders = std::make_shared<OrderHandOver>();
  PackageGroupsPage screen("649", 1152, orders);
  screen.handle({{"op", "openPicker"}, {"group", 0}});
  const auto groups = consecutiveGroups({1, 4, 4, 5, 5, 5});
  for (std::size_t group = 0; group < groups.size(); ++group) {
    screen.handle({{"op", "selectGroup"}, {"value", group}});
    for (const int number : groups[group]) {
      screen.handle({{"op", "clickNumber"}, {"index", number - 1}, {"zone2", false}});
    }
  }
  screen.handle({{"op", "closePicker"}, {"confirm", true}});
  if (screen.getDrawCount() != 2000) state.SkipWithError("the groups do not make 2,000 lines");
  for (auto _ : state) benchmark::DoNotOptimize(screen.packageGroups());
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_PackageButton2000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm73
