/*
 * Groups the lines and the sets of hit1 positions into orbits and records, in both directions,
 * which orbits of lines match which orbits of sets. The constructor does all the work: it finds
 * the orbits by rank, then tests one representative line per orbit, which stands for the others
 * because the group carries matches along. A search can then choose orbit ids and have them turned
 * back into a line count or the lines themselves.
 */
#include "orbit_incidence.h"

#include <algorithm>

namespace qm73::wheelgen {
namespace {

Mask imageOf(Mask subset, const Permutation& permutation) {
  Mask image = 0;
  for (; subset != 0; subset &= subset - 1)
    image |= bitOf(permutation[static_cast<std::size_t>(std::countr_zero(subset))]);
  return image;
}

// The orbits of the subsets of one size: the orbit of each subset by rank, and per orbit
// one subset and the orbit's size.
struct Orbits {
  std::vector<OrbitId> orbitOf;
  std::vector<Mask> representative;
  std::vector<std::uint32_t> size;
};

// Floods out from each subset not yet seen, applying the generators until nothing new turns up.
// Their inverses are not needed, since in a finite group an inverse is a power of the generator.
// Marking an image before it is pushed keeps it from being counted twice.
Orbits orbitsOf(const PermutationGroup& group, const SubsetRanks& ranks, const std::vector<Mask>& subsets) {
  constexpr OrbitId kUnseen = UINT32_MAX;
  Orbits orbits{std::vector<OrbitId>(subsets.size(), kUnseen), {}, {}};
  std::vector<Mask> pending;
  for (std::size_t rank = 0; rank < subsets.size(); ++rank) {
    if (orbits.orbitOf[rank] != kUnseen) continue;
    const auto id = static_cast<OrbitId>(orbits.representative.size());
    orbits.representative.push_back(subsets[rank]);
    orbits.size.push_back(1);
    orbits.orbitOf[rank] = id;
    pending.assign(1, subsets[rank]);
    while (!pending.empty()) {
      const Mask subset = pending.back();
      pending.pop_back();
      for (const Permutation& generator : group.generators) {
        const Mask image = imageOf(subset, generator);
        auto& seen = orbits.orbitOf[ranks.rank(image)];
        if (seen != kUnseen) continue;
        seen = id;
        ++orbits.size[id];
        pending.push_back(image);
      }
    }
  }
  return orbits;
}

}  // namespace

OrbitIncidence::OrbitIncidence(const WheelShape& shape, const PermutationGroup& group)
    : ranks_(shape.poolSize), lineSubsets_(subsetsByRank(ranks_, shape.poolSize, shape.lineSize)) {
  Orbits lineOrbits = orbitsOf(group, ranks_, lineSubsets_);
  const Orbits setOrbits = orbitsOf(group, ranks_, subsetsByRank(ranks_, shape.poolSize, shape.guarantee.hit1));
  lineOrbitOf_ = std::move(lineOrbits.orbitOf);
  lineOrbitSize_ = std::move(lineOrbits.size);
  setOrbitSize_ = setOrbits.size;
  matching_.resize(setOrbitSize_.size());
  for (OrbitId orbit = 0; orbit < lineOrbits.representative.size(); ++orbit) {
    std::vector<OrbitId> matched;
    forEachMatchedSet(shape, lineOrbits.representative[orbit],
                      [&](Mask set) { matched.push_back(setOrbits.orbitOf[ranks_.rank(set)]); });
    // One line often matches several sets of the same orbit; without removing the repeats,
    // matching_ would list this orbit of lines more than once.
    std::sort(matched.begin(), matched.end());
    matched.erase(std::unique(matched.begin(), matched.end()), matched.end());
    for (OrbitId set : matched) matching_[set].push_back(orbit);
    matches_.push_back(std::move(matched));
  }
}

// A repeated id is counted again here, while lines() returns its lines once, so the two agree only
// for distinct ids.
std::size_t OrbitIncidence::lineCount(const std::vector<OrbitId>& lineOrbits) const {
  std::size_t lines = 0;
  for (OrbitId orbit : lineOrbits) lines += lineOrbitSize_[orbit];
  return lines;
}

std::vector<WheelLine> OrbitIncidence::lines(const std::vector<OrbitId>& lineOrbits) const {
  std::vector<bool> taken(lineOrbitSize_.size(), false);
  for (OrbitId orbit : lineOrbits) taken[orbit] = true;
  std::vector<WheelLine> lines;
  for (std::size_t rank = 0; rank < lineSubsets_.size(); ++rank) {
    if (!taken[lineOrbitOf_[rank]]) continue;
    lines.push_back(lineOf(lineSubsets_[rank]));
  }
  // Rank order is not ascending order: {2, 3} has rank 2 and {1, 4} rank 3, yet {1, 4} sorts
  // first.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace qm73::wheelgen
