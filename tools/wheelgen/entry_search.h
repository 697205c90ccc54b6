#pragma once
// One search run on one entry of the table (or one part): where it starts, how it moves
// lines, and the provenance it records for what it finds. Whatever it finds is offered to
// the entry's design pool, which checks it like any other design.

#include <cstdint>
#include <functional>
#include <string>

#include "design_pool.h"
#include "exact_size_search.h"
#include "parallel_tries.h"

namespace qm73::wheelgen {

struct EntrySearch {
  SearchSettings settings;             // steps 0 = no search
  Tries tries{};                       // per size, from fresh seeds, on threads
  bool fresh = false;                  // search at the count from the first lines, not the best design
  bool orbits = false;                 // start from the best cover by orbits of lines instead
  bool extend = false;                 // start from the design for one number fewer, greedily extended
  std::uint64_t restrictDeleting = 0;  // start from the design for one number more without this number
  std::uint64_t mostFixed = 4;         // orbits: fixed points of the groups tried
  std::uint64_t restarts = 20;         // orbits: greedy covers per group
  std::uint64_t orbitSteps = 200000;   // orbits: annealing moves per budget of lines
  double orbitTemperature = 0.5;       // orbits: in unmatched orbits of sets
  double integerSeconds = 0;           // orbits: integer programming per group, 0 = none
  std::string groupsNamed{};           // orbits: only the groups whose name holds this, e.g. "PSL(2,7)"
  double repairWithin = 1.1;           // orbits: repair only covers at most this times the best design
};

// Called after each design the search offers, so that a run stopped at any time keeps it.
using KeepFound = std::function<void()>;

void searchEntry(const TargetEntry& entry, DesignPool& pool, const EntrySearch& search, const KeepFound& keep);

}  // namespace qm73::wheelgen
