#pragma once
// Designs made of whole orbits of lines under a group of permutations of the pool (see
// orbit_incidence.h). A greedy cover (most newly matched sets per line, ties broken at
// random, then dropping orbits the others make redundant), or the integer program's cover
// when it is smaller (orbit_integer_cover.h), is shrunk by annealing at the orbit level:
// with a fixed budget of lines, an orbit that matches an unmatched orbit of sets comes in
// and random orbits go out until the budget holds, kept on the same rule as line-level
// annealing. Each budget reached lowers the next below it.

#include <cstdint>
#include <vector>

#include "match_counts.h"
#include "permutation_groups.h"

namespace qm73::wheelgen {

struct OrbitSearchSettings {
  std::uint64_t restarts = 20;  // greedy covers, the smallest kept
  double integerSeconds = 0;    // integer programming over orbits, 0 = none
  std::uint64_t steps = 0;      // annealing moves per budget
  double temperature = 0.5;     // in unmatched orbits of sets, as for line-level annealing
  std::uint64_t randomSeed = 1;
};

// The smallest cover by whole orbits under `group` found, its lines ascending.
std::vector<WheelLine> orbitCover(const WheelShape& shape, const PermutationGroup& group,
                                  const OrbitSearchSettings& settings);

}  // namespace qm73::wheelgen
