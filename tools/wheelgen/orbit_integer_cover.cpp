/*
 * Hands the orbit cover to CBC as a 0/1 program, lets it run within a time limit and reads the
 * chosen orbits back from its best solution. The solution may be short of the optimum when time
 * runs out.
 */
#include "orbit_integer_cover.h"

#include <Cbc_C_Interface.h>

#include <limits>
#include <memory>

namespace qm73::wheelgen {
namespace {

struct ModelDeleter {
  void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};
using Model = std::unique_ptr<Cbc_Model, ModelDeleter>;

// Columns are orbits of lines, rows orbits of sets, in compressed sparse columns.
void loadCover(Cbc_Model* model, const OrbitIncidence& incidence) {
  const std::size_t columns = incidence.lineOrbitCount();
  const std::size_t rows = incidence.setOrbitCount();
  // Column i owns the entries from start[i] up to start[i + 1]. Two line orbits matching set
  // orbits {0, 2} and {1} give start 0, 2, 3 and setOrbits 0, 2, 1.
  std::vector<CoinBigIndex> start{0};
  std::vector<int> setOrbits;
  std::vector<double> cost;
  for (OrbitId orbit = 0; orbit < columns; ++orbit) {
    for (OrbitId set : incidence.matchedBy(orbit)) setOrbits.push_back(static_cast<int>(set));
    start.push_back(static_cast<CoinBigIndex>(setOrbits.size()));
    cost.push_back(incidence.lineOrbitSize(orbit));
  }
  const std::vector<double> ones(setOrbits.size(), 1.0);
  const std::vector<double> columnLower(columns, 0.0), columnUpper(columns, 1.0);
  // The largest double stands for no upper limit: a set orbit may be matched any number of times
  // above one.
  const std::vector<double> rowLower(rows, 1.0), rowUpper(rows, std::numeric_limits<double>::max());
  Cbc_loadProblem(model, static_cast<int>(columns), static_cast<int>(rows), start.data(), setOrbits.data(), ones.data(),
                  columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(), rowUpper.data());
  for (std::size_t column = 0; column < columns; ++column) Cbc_setInteger(model, static_cast<int>(column));
}

}  // namespace

std::optional<std::vector<OrbitId>> integerOrbitCover(const OrbitIncidence& incidence, double seconds) {
  const Model model(Cbc_newModel());
  loadCover(model.get(), incidence);
  Cbc_setLogLevel(model.get(), 0);
  Cbc_setMaximumSeconds(model.get(), seconds);
  Cbc_solve(model.get());
  const double* solution = Cbc_bestSolution(model.get());
  // No cover was found in time, which the caller treats as a normal outcome.
  if (solution == nullptr) return std::nullopt;
  std::vector<OrbitId> chosen;
  for (OrbitId orbit = 0; orbit < incidence.lineOrbitCount(); ++orbit) {
    // The solver returns doubles within a tolerance, so a chosen orbit may read 0.9999999;
    // comparing with 1 could miss it.
    if (solution[orbit] > 0.5) chosen.push_back(orbit);
  }
  return chosen;
}

}  // namespace qm73::wheelgen
