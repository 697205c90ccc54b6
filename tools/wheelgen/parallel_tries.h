#pragma once
// Several tries at one exact size from the same start, each with a random seed of its own,
// spread over threads. The outcome is the lowest-numbered try that succeeds, whatever the
// threads' timing: a try is abandoned only once a lower-numbered one has succeeded, so every
// try below the one kept ran its whole budget, and the same settings give the same design
// on one thread or many. Many short tries from fresh seeds got further than one long run
// where a design froze one or two sets short.

#include <cstdint>
#include <optional>
#include <span>

#include "exact_size_search.h"

namespace qm73::wheelgen {

struct Tries {
  std::uint64_t count = 1;    // tries per size; try 0 uses the settings' own seed
  std::uint64_t threads = 1;  // tries run at once
};

struct TriedOutcome {
  SearchOutcome outcome;
  std::uint64_t tryIndex = 0;
};

// The seed of try `index` at a size whose own seed is `seed`.
std::uint64_t trySeed(std::uint64_t seed, std::uint64_t index);

std::optional<TriedOutcome> searchWithTries(const WheelShape& shape, std::span<const WheelLine> seed,
                                            std::size_t lineCount, const SearchSettings& settings, Tries tries);

}  // namespace qm73::wheelgen
