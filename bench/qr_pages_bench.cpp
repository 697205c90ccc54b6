// How long the result screen takes to draw every page of the largest order: 2,931 lines
// make 294 pages, each with a QR symbol on its 275 x 275 surface.
//
// Run with --write-payloads=DIR to write the payload texts used here to DIR (one file per
// payload length, one text a line), so that another implementation can be timed on exactly
// the same texts (bench/compare_qr_with_npm.mjs does that).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "qr/png_image.h"
#include "qr/qr_raster.h"
#include "qr/qr_symbol.h"
#include "qr/qrcode_image.h"

namespace qm73 {
namespace {

constexpr int kPagesOfLargestOrder = 294;  // ceil(2931 / 10)
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Payloads shaped like issued ones: a numeric serial, an upper-case header and a
// base64-like body, different on every page.
std::vector<std::string> payloads(std::size_t length) {
  std::vector<std::string> texts;
  unsigned state = static_cast<unsigned>(length);
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
  for (int page = 0; page < kPagesOfLargestOrder; ++page) {
    std::string text = std::to_string(20261217000000 + page) + "QM73-649:";
    while (text.size() < length) text += kBase64[next() % kBase64.size()];
    texts.push_back(text);
  }
  return texts;
}

void BM_SymbolsAndRasters(benchmark::State& state) {
  const auto texts = payloads(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (const auto& text : texts) {
      const auto symbol = encodeQrSymbol(text);
      auto raster = symbol ? rasterizeQrSymbol(*symbol) : blankQrRaster();
      benchmark::DoNotOptimize(raster.pixels.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kPagesOfLargestOrder);
}
BENCHMARK(BM_SymbolsAndRasters)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);

// What the screen really hands its view: each surface as a PNG data URL.
void BM_PageImagesAsDataUrls(benchmark::State& state) {
  const auto texts = payloads(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    for (const auto& text : texts) benchmark::DoNotOptimize(qrcodeImageDataUrl(text));
  state.SetItemsProcessed(state.iterations() * kPagesOfLargestOrder);
}
BENCHMARK(BM_PageImagesAsDataUrls)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);

bool writePayloads(const std::string& directory) {
  for (const std::size_t length : {std::size_t{150}, std::size_t{600}}) {
    std::ofstream out(directory + "/payloads-" + std::to_string(length) + ".txt");
    for (const auto& text : payloads(length)) out << text << '\n';
    if (!out) return false;
  }
  return true;
}

}  // namespace
}  // namespace qm73

int main(int argc, char** argv) {
  constexpr std::string_view kWriteFlag = "--write-payloads=";
  if (argc == 2 && std::string_view(argv[1]).starts_with(kWriteFlag)) {
    const std::string directory(std::string_view(argv[1]).substr(kWriteFlag.size()));
    if (qm73::writePayloads(directory)) return 0;
    std::cerr << "cannot write payloads to " << directory << '\n';
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
