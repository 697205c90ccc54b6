// The cost of one result screen's request: writing 2,000 lines, enciphering them, and
// the whole round trip to the stand-in issuing service over loopback.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>

#include "issuance/file_secret_store.h"
#include "issuance/lotto_data.h"
#include "issuance/qr_code_service.h"
#include "issuing_standin.h"
#include "temp_directory.h"

namespace {

constexpr const char* kKeyHex = "8f2a6c1e0b9d47f3a5c8e1d2b4f60718";
constexpr int kLines = 2000;

std::vector<qm73::Draw> lines(int count) {
  std::vector<qm73::Draw> draws;
  for (int i = 0; i < count; ++i) {
    // The start wraps at 40 so the highest number stays within 49: i = 39 gives 40, 41, 43, 45,
    // 47, 49, and i = 40 starts again from 1.
    const int first = 1 + i % 40;
    draws.push_back({{first, first + 1, first + 3, first + 5, first + 7, first + 9}, std::nullopt, std::nullopt});
  }
  return draws;
}

std::shared_ptr<qm73::FileSecretStore> benchSecrets() {
  // A config directory of the benchmark's own, removed when the program ends.
  static const qm73::testing::TempDirectory directory;
  // Each call makes a new store over the one shared directory and writes the same key again before
  // a client is given the store.
  auto secrets = std::make_shared<qm73::FileSecretStore>(directory.path());
  static_cast<void>(secrets->write(qm73::kApiCipherKeyName, kKeyHex));
  return secrets;
}

void StringifyDraws(benchmark::State& state) {
  const auto draws = lines(kLines);
  for (auto _ : state) benchmark::DoNotOptimize(qm73::stringifyDraws(draws));
}
BENCHMARK(StringifyDraws);

void EncipherIssuanceBody(benchmark::State& state) {
  // Nothing is posted through this client, so no server has to listen at its address.
  qm73::ApiClient api("http://127.0.0.1:1/qrcodeapi", benchSecrets());
  const auto text = qm73::issuanceBody({.lottoType = "649", .numberPerDraw = 10, .draws = lines(kLines)}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(api.encryptData(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(EncipherIssuanceBody);

void RoundTripToStandin(benchmark::State& state) {
  qm73::standin::IssuingStandin standin({*qm73::parseCipherKey(kKeyHex), std::nullopt});
  // Port 0 lets the system choose a free port, which the client's address below reads back.
  // Returning here is simple because no thread has started yet.
  if (!standin.bind(0)) return state.SkipWithError("cannot listen on loopback");
  std::thread serving([&standin] { standin.serve(); });
  qm73::ApiClient api("http://127.0.0.1:" + std::to_string(standin.port()) + qm73::standin::kBasePath, benchSecrets());
  const auto body = qm73::issuanceBody({.lottoType = "649", .numberPerDraw = 10, .draws = lines(kLines)});
  for (auto _ : state) {
    const auto result = api.post(qm73::kGenQrCodePath, body, true);
    // One payload per ten lines: 2,000 / 10 = 200.
    if (!result || result->size() != kLines / 10) state.SkipWithError("the stand-in did not issue 200 payloads");
  }
  // Reached after a failed check too, since SkipWithError only ends the timing loop. Stopping lets
  // serve return, and the thread must be joined before it is destroyed or the program terminates.
  standin.stop();
  serving.join();
}
BENCHMARK(RoundTripToStandin)->Unit(benchmark::kMillisecond);

}  // namespace
