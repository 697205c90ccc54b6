#pragma once
// The ways of moving a working design towards full coverage, one step at a time. Each
// returns the steps taken once no set of drawn numbers is left unmatched, or nothing when
// the step budget ends first or the search is abandoned. Annealing runs both the plain
// and the weighted kind.

#include <cstdint>
#include <optional>

#include "exact_size_search.h"
#include "working_design.h"

namespace qm73::wheelgen {

// Whether the search has been abandoned, asked one step in a few thousand: the question
// may cost a look at another thread's progress.
inline bool abandonedAt(const SearchSettings& settings, std::uint64_t step) {
  return settings.abandoned && step % 4096 == 0 && settings.abandoned();
}

std::optional<std::uint64_t> runTabuSearch(WorkingDesign& design, const SearchSettings& settings);
std::optional<std::uint64_t> runAnnealing(WorkingDesign& design, const SearchSettings& settings);

}  // namespace qm73::wheelgen
