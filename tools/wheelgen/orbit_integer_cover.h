#pragma once
// The smallest cover by whole orbits of lines as an integer program: one 0/1 variable per
// orbit of lines, costing its number of lines, and one row per orbit of sets of drawn
// numbers that needs at least one chosen orbit matching it. Branch and bound (CBC) finds
// covers greedy choice misses, and proves the optimum under the group when it has time.

#include <optional>
#include <vector>

#include "orbit_incidence.h"

namespace qm73::wheelgen {

// The orbits of the best cover found within `seconds`, or nothing when none was found.
std::optional<std::vector<OrbitId>> integerOrbitCover(const OrbitIncidence& incidence, double seconds);

}  // namespace qm73::wheelgen
