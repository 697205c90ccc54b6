// The smart package's two costs: reading and checking the wheel table from the
// compiled-in interface files (once per process, on a worker), and a press of the
// largest guarantee's button (649, 18 numbers, 中七保六: 2,931 lines), both the bare
// generator and the screen's whole event up to the order handed over.

#include <benchmark/benchmark.h>

#include "bridge/serial_task_queue.h"
#include "model/list_ops.h"
#include "model/smart_package.h"
#include "screens/packages/smart/package_smart_page.h"

namespace qm73 {
namespace {

const SmartArraySource& storeSource() {
  static const SmartArraySource source = smartArrayFromStore(AssetStore());
  return source;
}

std::shared_ptr<const WheelTable> shippedTable() {
  static const auto table = loadSmartArrayData(storeSource()).value();
  return table;
}

void BM_LoadSmartArrayData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadSmartArrayData(storeSource()));
}
BENCHMARK(BM_LoadSmartArrayData)->Unit(benchmark::kMillisecond);

void BM_PackageSmartDrawsLargest(benchmark::State& state) {
  const auto& lines = *shippedTable()->find(6, 18, {7, 6});
  const auto pool = rangeInclusive(1, 18);
  for (auto _ : state) benchmark::DoNotOptimize(packageSmartDraws(pool, lines, {}));
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_PackageSmartDrawsLargest)->Unit(benchmark::kMicrosecond);

void BM_PressLargestButton(benchmark::State& state) {
  SerialTaskQueue ui;
  auto smartArray = std::make_shared<SmartArrayData>(storeSource());
  smartArray->keep(shippedTable());
  auto orders = std::make_shared<OrderHandOver>();
  PackageSmartPage screen("649", 1152, smartArray, orders, ScreenUpdater({}, 1, ui));
  screen.start();
  for (int number = 0; number < 18; ++number) {
    (void)screen.handle({{"op", "clickNumber"}, {"index", number}, {"zone2", false}});
  }
  const Json press = {{"op", "package"}, {"hit1", 7}, {"hit2", 6}};
  for (auto _ : state) {
    auto effects = screen.handle(press);
    benchmark::DoNotOptimize(orders->take({{"order", effects->at(0)["order"]}}));
  }
}
BENCHMARK(BM_PressLargestButton)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm73
