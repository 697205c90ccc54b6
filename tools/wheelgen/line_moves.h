#pragma once
// The two ways of moving a working design towards full coverage, one step at a time.
// Each returns the steps taken once no set of drawn numbers is left unmatched, or nothing
// when the step budget ends first.

#include <cstdint>
#include <optional>

#include "exact_size_search.h"
#include "working_design.h"

namespace qm73::wheelgen {

std::optional<std::uint64_t> runTabuSearch(WorkingDesign& design, const SearchSettings& settings);
std::optional<std::uint64_t> runAnnealing(WorkingDesign& design, const SearchSettings& settings);

}  // namespace qm73::wheelgen
