#include "model/random_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm73 {

MersenneSource::MersenneSource() {
  std::random_device entropy;
  std::seed_seq seeds{entropy(), entropy(), entropy(), entropy()};
  engine_.seed(seeds);
}

MersenneSource::MersenneSource(std::uint64_t seed) : engine_(seed) {}

double MersenneSource::nextUnit() {
  // The top 53 bits make every double of [0, 1) with a step of 2^-53 equally likely.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

RandomSource& defaultRandomSource() {
  thread_local MersenneSource source;
  return source;
}

std::int64_t random(std::int64_t lower, std::int64_t upper, RandomSource& source) {
  if (lower > upper) std::swap(lower, upper);
  const double span = static_cast<double>(upper - lower) + 1.0;
  const auto offset = static_cast<std::int64_t>(std::floor(source.nextUnit() * span));
  // u * span can round up to span itself when u is the largest double below 1.
  return std::min(lower + offset, upper);
}

}  // namespace qm73
