/*
 * Prepares a design of the wanted size from the seed and hands it to the chosen search, which
 * changes it in place, so the lines are read back from the same object afterwards.
 */
#include "exact_size_search.h"

#include "line_moves.h"
#include "working_design.h"

namespace qm73::wheelgen {

std::optional<SearchOutcome> searchExactSize(const WheelShape& shape, std::span<const WheelLine> seed,
                                             std::size_t lineCount, const SearchSettings& settings) {
  std::vector<Mask> masks = startingLines(shape, seed, lineCount);
  // Padding may still leave too few lines; a surplus passes and is cut by shrinkTo.
  if (masks.size() < lineCount || lineCount == 0) return std::nullopt;
  WorkingDesign design(shape, std::move(masks));
  design.shrinkTo(lineCount);
  const auto steps =
      settings.method == LineSearch::tabu ? runTabuSearch(design, settings) : runAnnealing(design, settings);
  if (!steps) return std::nullopt;
  return SearchOutcome{design.lines(), *steps};
}

}  // namespace qm73::wheelgen
