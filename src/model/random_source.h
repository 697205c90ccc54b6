#pragma once
// The one pseudo-random source behind every random choice of the package methods.

#include <cstdint>
#include <random>

namespace qm73 {

// Yields doubles uniformly distributed in [0, 1). Not for secrets: the issuing
// client draws its IVs from a cryptographic source instead.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double nextUnit() = 0;
};

// A 64-bit Mersenne Twister. The product seeds it from the system's entropy, so every
// press of a package button gives different lines; tests may fix the seed.
class MersenneSource final : public RandomSource {
 public:
  MersenneSource();
  explicit MersenneSource(std::uint64_t seed);
  double nextUnit() override;

 private:
  std::mt19937_64 engine_;
};

// The source the product uses, one per thread so that no lock is needed.
RandomSource& defaultRandomSource();

// One integer drawn uniformly from lower..upper, both included; the bounds are swapped
// first when lower is greater than upper.
std::int64_t random(std::int64_t lower, std::int64_t upper, RandomSource& source = defaultRandomSource());

}  // namespace qm73
