#pragma once
// The orbits of lines and of sets of drawn numbers under a group of permutations of the
// pool, and which orbits of sets each orbit of lines matches. If a line matches a set, its
// image matches the set's image, so an orbit of lines matches whole orbits of sets:
// covering by orbits is a set cover over orbits, far smaller than the one over lines.

#include <cstdint>
#include <vector>

#include "match_counts.h"
#include "permutation_groups.h"

namespace qm73::wheelgen {

using OrbitId = std::uint32_t;

class OrbitIncidence {
 public:
  OrbitIncidence(const WheelShape& shape, const PermutationGroup& group);

  std::size_t lineOrbitCount() const { return lineOrbitSize_.size(); }
  std::size_t setOrbitCount() const { return setOrbitSize_.size(); }
  std::uint32_t lineOrbitSize(OrbitId orbit) const { return lineOrbitSize_[orbit]; }
  std::uint32_t setOrbitSize(OrbitId orbit) const { return setOrbitSize_[orbit]; }
  // Orbits of sets one orbit of lines matches, and orbits of lines matching one of sets.
  const std::vector<OrbitId>& matchedBy(OrbitId lineOrbit) const { return matches_[lineOrbit]; }
  const std::vector<OrbitId>& matching(OrbitId setOrbit) const { return matching_[setOrbit]; }

  std::size_t lineCount(const std::vector<OrbitId>& lineOrbits) const;
  // Every line of the given orbits, ascending.
  std::vector<WheelLine> lines(const std::vector<OrbitId>& lineOrbits) const;

 private:
  SubsetRanks ranks_;
  std::vector<Mask> lineSubsets_;
  std::vector<OrbitId> lineOrbitOf_;
  std::vector<std::uint32_t> lineOrbitSize_;
  std::vector<std::uint32_t> setOrbitSize_;
  std::vector<std::vector<OrbitId>> matches_;
  std::vector<std::vector<OrbitId>> matching_;
};

}  // namespace qm73::wheelgen
