#pragma once
// Designs built from structure rather than found by search.

#include <utility>
#include <vector>

#include "design_pool.h"

namespace qm73::wheelgen {

// The Steiner system S(3,6,22): 77 lines of 6 out of 22 holding every three numbers exactly
// once. The octads of the extended binary Golay code through two fixed coordinates, with
// those two removed.
std::vector<WheelLine> steinerSystem3622();

// Lines of two designs side by side: `low` on 1..lowPoolSize, `high` shifted past it. If a
// drawn numbers split so that one side gets as many as its design needs, that side's
// guarantee holds (the pigeonhole argument); the exhaustive check confirms the union.
std::vector<WheelLine> disjointUnion(const std::vector<WheelLine>& low, int lowPoolSize,
                                     const std::vector<WheelLine>& high);

// The unions the table's whole-range entries are made of, from the best designs held for
// their parts: S(3,6,22) with the 27-number "4,3" part for "6,49" / "6,3", and a "3,3"
// design on 17 with the 22-number one, or on 19 with 20, for "5,39" / "5,3".
std::vector<std::pair<TargetEntry, Design>> unionDesigns(const DesignPool& entries, const DesignPool& parts);

// Every entry "k,v" / "a,b" the best designs held for "k,v-1" / "a,b" and "k-1,v-1" /
// "a-1,b-1" extend (see extendThrough) to fewer lines than the one held for it.
std::vector<std::pair<TargetEntry, Design>> extensionDesigns(const DesignPool& entries);

}  // namespace qm73::wheelgen
