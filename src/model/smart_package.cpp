/*
 * Lays wheel lines onto a shuffled pool, with zone2Of supplying each line's second zone. The
 * source serves the pool first, then the line order, then any random second zones in output order,
 * so changing that sequence changes what a fixed seed gives.
 */
#include "model/smart_package.h"

#include "model/game_table.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

std::optional<std::vector<int>> zone2Of(SmartZone2 zone2, RandomSource& source) {
  switch (zone2.mode) {
    case SmartZone2::Mode::operatorsPick:
      return std::vector<int>{zone2.number};
    case SmartZone2::Mode::random:
      return std::vector<int>{static_cast<int>(random(1, ZONE2_COUNT, source))};
    case SmartZone2::Mode::none:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Draw> packageSmartDraws(const std::vector<int>& pool, const std::vector<WheelLine>& lines, SmartZone2 zone2,
                                    RandomSource& source) {
  const std::vector<int> poolOrder = shuffle(pool, source);
  // The lines' order is shuffled through their indexes: the same permutation as
  // shuffling the lines, without copying them.
  const std::vector<int> lineOrder = shuffle(rangeInclusive(0, static_cast<int>(lines.size()) - 1), source);
  std::vector<Draw> draws;
  draws.reserve(lines.size());
  // With no lines the range 0..-1 is empty, so this loop does not run.
  for (const int index : lineOrder) {
    const WheelLine& line = lines[static_cast<std::size_t>(index)];
    Draw draw{.numbers = {}, .zone2Numbers = zone2Of(zone2, source), .drawNo = std::nullopt};
    draw.numbers.reserve(line.size());
    // Positions count from 1, hence the - 1. With poolOrder {9, 2, 30}, the line {1, 3} becomes 9,
    // 30; at() throws for a position outside the pool, 0 included.
    for (const int position : line) draw.numbers.push_back(poolOrder.at(static_cast<std::size_t>(position) - 1));
    draws.push_back(std::move(draw));
  }
  return draws;
}

}  // namespace qm73
