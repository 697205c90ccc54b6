#include "model/package_all_draws.h"

#include "model/list_ops.h"

namespace qm73 {
namespace {

using Line = std::vector<int>;

// Every number on some line: the shuffled range in slices, the last one filled up from
// the numbers it lacks, which all stand on earlier lines already.
std::vector<Line> coveringLines(int numbersCount, int lineSize, RandomSource& source) {
  const Line all = rangeInclusive(1, numbersCount);
  auto lines = chunk(shuffle(all, source), lineSize);
  Line& last = lines.back();
  const auto filling = sampleSize(difference(all, last), lineSize - static_cast<long long>(last.size()), source);
  last.insert(last.end(), filling.begin(), filling.end());
  return lines;
}

std::vector<Draw> drawsOf(std::vector<Line> lines) {
  std::vector<Draw> draws;
  for (auto& line : lines)
    draws.push_back({.numbers = std::move(line), .zone2Numbers = std::nullopt, .drawNo = std::nullopt});
  return draws;
}

// Eight lines, so that with "random" each second-zone number is played once.
std::vector<Draw> secondZoneDraws(std::vector<Line> lines, int numbersCount, int lineSize, Zone2Choice zone2Choice,
                                  RandomSource& source) {
  const auto zone2Order = shuffle(rangeInclusive(1, ZONE2_COUNT), source);
  while (lines.size() < static_cast<std::size_t>(ZONE2_COUNT)) {
    lines.push_back(sampleSize(rangeInclusive(1, numbersCount), lineSize, source));
  }
  auto draws = drawsOf(std::move(lines));
  for (std::size_t position = 0; position < draws.size(); ++position) {
    draws[position].zone2Numbers = std::vector<int>{zone2Choice.value_or(zone2Order[position % ZONE2_COUNT])};
  }
  return draws;
}

}  // namespace

std::vector<Draw> generatePackageAllDraws(const LottoType& lottoType, int lineSize, bool genFullZone2,
                                          Zone2Choice zone2Choice, RandomSource& source) {
  const int numbersCount = findGame(lottoType)->numbersCount;
  auto lines = coveringLines(numbersCount, lineSize, source);
  if (lottoType != "638") return drawsOf(std::move(lines));
  if (!genFullZone2) return secondZoneDraws(std::move(lines), numbersCount, lineSize, zone2Choice, source);
  auto draws = drawsOf(std::move(lines));
  for (auto& draw : draws) draw.zone2Numbers = rangeInclusive(1, ZONE2_COUNT);
  return draws;
}

}  // namespace qm73
