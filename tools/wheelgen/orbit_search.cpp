/*
 * Searches for a small wheel made of whole line orbits under a permutation group. Randomised
 * greedy covers give a start, the integer program may replace it with a smaller one, and annealing
 * then asks again and again for a cover at least one line smaller until an attempt fails. The
 * stages share OrbitChoice, which keeps the match counts, the unmatched list and the line total in
 * step as orbits enter and leave.
 */
#include "orbit_search.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <random>

#include "orbit_incidence.h"
#include "orbit_integer_cover.h"

namespace qm73::wheelgen {
namespace {

// A choice of line orbits with the number of chosen orbits matching each orbit of sets.
class OrbitChoice {
 public:
  explicit OrbitChoice(const OrbitIncidence& incidence)
      : incidence_(&incidence),
        matchedBy_(incidence.setOrbitCount(), 0),
        slot_(incidence.setOrbitCount(), 0),
        chosenAt_(incidence.lineOrbitCount(), kAbsent) {
    for (OrbitId set = 0; set < incidence.setOrbitCount(); ++set) markUnmatched(set);
  }

  const std::vector<OrbitId>& chosen() const { return chosen_; }
  std::size_t lines() const { return lines_; }
  std::size_t unmatchedCount() const { return unmatched_.size(); }
  OrbitId unmatchedAt(std::size_t i) const { return unmatched_[i]; }
  std::uint32_t matchCount(OrbitId set) const { return matchedBy_[set]; }

  // The orbit must not be chosen already: a second entry would overwrite its position in chosenAt_
  // and count its lines twice.
  void add(OrbitId orbit) {
    chosenAt_[orbit] = chosen_.size();
    chosen_.push_back(orbit);
    lines_ += incidence_->lineOrbitSize(orbit);
    for (OrbitId set : incidence_->matchedBy(orbit)) {
      if (matchedBy_[set]++ == 0) markMatched(set);
    }
  }

  // The last chosen orbit moves into the gap, so the order of chosen changes. kAbsent is written
  // after the move because the orbit may itself be the last one, and its entry would otherwise be
  // set back to a position.
  void remove(OrbitId orbit) {
    const std::size_t at = chosenAt_[orbit];
    chosenAt_[chosen_.back()] = at;
    chosen_[at] = chosen_.back();
    chosen_.pop_back();
    chosenAt_[orbit] = kAbsent;
    lines_ -= incidence_->lineOrbitSize(orbit);
    for (OrbitId set : incidence_->matchedBy(orbit)) {
      if (--matchedBy_[set] == 0) markUnmatched(set);
    }
  }

 private:
  static constexpr std::size_t kAbsent = SIZE_MAX;
  void markUnmatched(OrbitId set) {
    slot_[set] = unmatched_.size();
    unmatched_.push_back(set);
  }
  // The slot of a matched set goes stale here and is written afresh when markUnmatched lists the
  // set again.
  void markMatched(OrbitId set) {
    const OrbitId last = unmatched_.back();
    unmatched_[slot_[set]] = last;
    slot_[last] = slot_[set];
    unmatched_.pop_back();
  }

  const OrbitIncidence* incidence_;
  std::vector<std::uint32_t> matchedBy_;
  std::vector<std::size_t> slot_;
  std::vector<OrbitId> unmatched_;
  std::vector<std::size_t> chosenAt_;
  std::vector<OrbitId> chosen_;
  std::size_t lines_ = 0;
};

// Sets newly matched per line of the orbit.
double gain(const OrbitIncidence& incidence, const OrbitChoice& choice, OrbitId orbit) {
  // Weighs set orbits by their size, so real sets are counted: an orbit of 3 lines that newly
  // matches set orbits of 6 and 3 sets gains 9 / 3 = 3.
  std::uint64_t sets = 0;
  for (OrbitId set : incidence.matchedBy(orbit)) sets += choice.matchCount(set) == 0 ? incidence.setOrbitSize(set) : 0;
  return static_cast<double>(sets) / incidence.lineOrbitSize(orbit);
}

// Drops orbits every one of whose orbits of sets another chosen orbit matches, largest first.
void dropRedundant(const OrbitIncidence& incidence, OrbitChoice& choice) {
  // A copy, because remove reorders the list being walked. Counts are read afresh for each orbit,
  // so of two orbits that back each other up only the first is dropped: its removal brings the
  // shared counts down to 1.
  std::vector<OrbitId> order = choice.chosen();
  std::stable_sort(order.begin(), order.end(),
                   [&](OrbitId a, OrbitId b) { return incidence.lineOrbitSize(a) > incidence.lineOrbitSize(b); });
  for (OrbitId orbit : order) {
    const auto& sets = incidence.matchedBy(orbit);
    if (std::all_of(sets.begin(), sets.end(), [&](OrbitId set) { return choice.matchCount(set) > 1; })) {
      choice.remove(orbit);
    }
  }
}

// Lazy greedy: a candidate's gain only falls as others are chosen, so a popped candidate
// whose refreshed gain still tops the queue is the best one.
OrbitChoice greedyCover(const OrbitIncidence& incidence, std::mt19937_64& random) {
  OrbitChoice choice(incidence);
  using Candidate = std::pair<std::pair<double, std::uint64_t>, OrbitId>;
  std::priority_queue<Candidate> queue;
  for (OrbitId orbit = 0; orbit < incidence.lineOrbitCount(); ++orbit) {
    // The random number breaks ties between equal gains, which is what makes one restart differ
    // from the next. It stays with the candidate when it is queued again.
    queue.push({{gain(incidence, choice, orbit), random()}, orbit});
  }
  while (!queue.empty()) {
    auto [key, orbit] = queue.top();
    queue.pop();
    const double current = gain(incidence, choice, orbit);
    if (current <= 0) continue;  // matches nothing new, now or later
    if (!queue.empty() && current < queue.top().first.first) {
      queue.push({{current, key.second}, orbit});
      continue;
    }
    choice.add(orbit);
  }
  dropRedundant(incidence, choice);
  return choice;
}

std::optional<OrbitChoice> integerCover(const OrbitIncidence& incidence, double seconds) {
  auto orbits = integerOrbitCover(incidence, seconds);
  if (!orbits) return std::nullopt;
  OrbitChoice choice(incidence);
  for (OrbitId orbit : *orbits) choice.add(orbit);
  // The solver's rounded answer is checked against the real incidence, and a choice that leaves
  // anything unmatched is discarded.
  if (choice.unmatchedCount() > 0) return std::nullopt;
  dropRedundant(incidence, choice);
  return choice;
}

class OrbitAnnealing {
 public:
  OrbitAnnealing(const OrbitIncidence& incidence, const OrbitSearchSettings& settings, std::mt19937_64& random)
      : incidence_(incidence), settings_(settings), random_(random) {}

  // From a choice over the budget, random orbits out, then moves until every orbit of
  // sets is matched again; false when the steps run out first.
  bool reachBudget(OrbitChoice& choice, std::size_t budget) {
    std::vector<OrbitId> dropped;
    fitBudget(choice, budget, kNone, dropped);
    if (choice.lines() > budget) return false;  // a single orbit larger than the budget
    for (std::uint64_t step = 0; step < settings_.steps; ++step) {
      // Tested before each move because move draws from the unmatched list, which must not be
      // empty. The return after the loop catches a cover completed by the very last step.
      if (choice.unmatchedCount() == 0) return true;
      move(choice, budget);
    }
    return choice.unmatchedCount() == 0;
  }

 private:
  static constexpr OrbitId kNone = UINT32_MAX;

  // Takes out, while over the budget, the orbit losing the fewest orbits of sets among a
  // few sampled at random (never `keep`): the orbit-level counterpart of moving one line.
  void fitBudget(OrbitChoice& choice, std::size_t budget, OrbitId keep, std::vector<OrbitId>& dropped) {
    constexpr int kSampled = 6;
    // Stops at one orbit, so the choice can still be over the budget afterwards and callers have
    // to check. With at least two chosen there is always one besides `keep` to take out.
    while (choice.lines() > budget && choice.chosen().size() > 1) {
      OrbitId out = kNone;
      std::size_t fewest = SIZE_MAX;
      for (int sample = 0; sample < kSampled; ++sample) {
        const OrbitId candidate = choice.chosen()[random_() % choice.chosen().size()];
        if (candidate == keep) continue;
        const std::size_t lost = soleMatches(choice, candidate);
        if (lost < fewest) fewest = lost, out = candidate;
      }
      // All six draws hit `keep`, a 1 in 64 chance when two orbits are chosen; the loop simply
      // draws again.
      if (out == kNone) continue;
      choice.remove(out);
      dropped.push_back(out);
    }
  }

  std::size_t soleMatches(const OrbitChoice& choice, OrbitId orbit) const {
    const auto& sets = incidence_.matchedBy(orbit);
    return static_cast<std::size_t>(
        std::count_if(sets.begin(), sets.end(), [&](OrbitId set) { return choice.matchCount(set) == 1; }));
  }

  void move(OrbitChoice& choice, std::size_t budget) {
    const OrbitId set = choice.unmatchedAt(random_() % choice.unmatchedCount());
    const auto& candidates = incidence_.matching(set);
    // An orbit matching an unmatched set can't be among the chosen, so add's precondition holds
    // without a check.
    const OrbitId in = candidates[random_() % candidates.size()];
    const std::size_t before = choice.unmatchedCount();
    choice.add(in);
    std::vector<OrbitId> dropped;
    fitBudget(choice, budget, in, dropped);
    if (choice.lines() > budget) return undo(choice, in, dropped);
    const double worse = static_cast<double>(choice.unmatchedCount()) - static_cast<double>(before);
    // Moves that don't raise the number of unmatched set orbits are kept; worse ones pass with a
    // chance that shrinks with the damage. At temperature 1, two more unmatched orbits are
    // accepted with probability e^-2, about 0.14. The temperature stays fixed throughout.
    if (worse <= 0 || unit_(random_) < std::exp(-worse / settings_.temperature)) return;
    undo(choice, in, dropped);
  }

  static void undo(OrbitChoice& choice, OrbitId in, const std::vector<OrbitId>& dropped) {
    // Valid because fitBudget was told to keep `in`, so it is still chosen. The same orbits,
    // counts and line total return, though perhaps in another order.
    choice.remove(in);
    for (OrbitId orbit : dropped) choice.add(orbit);
  }

  const OrbitIncidence& incidence_;
  OrbitSearchSettings settings_;
  std::mt19937_64& random_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

}  // namespace

// The first greedy cover is always made, so restarts of 0 and 1 both mean a single one. Later
// stages replace the best only with a cover of fewer lines, so the result is never larger than the
// best greedy cover.
std::vector<WheelLine> orbitCover(const WheelShape& shape, const PermutationGroup& group,
                                  const OrbitSearchSettings& settings) {
  const OrbitIncidence incidence(shape, group);
  std::mt19937_64 random(settings.randomSeed);
  OrbitChoice best = greedyCover(incidence, random);
  for (std::uint64_t attempt = 1; attempt < settings.restarts; ++attempt) {
    OrbitChoice next = greedyCover(incidence, random);
    if (next.lines() < best.lines()) best = std::move(next);
  }
  if (settings.integerSeconds > 0) {
    if (auto solved = integerCover(incidence, settings.integerSeconds); solved && solved->lines() < best.lines()) {
      best = std::move(*solved);
    }
  }
  OrbitAnnealing annealing(incidence, settings, random);
  while (true) {
    // Works on a copy, so a failed attempt leaves the best cover whole. From 120 lines the target
    // is 119; if the attempt lands on 116, the next target is 115. Each success lowers the total,
    // so the loop ends.
    OrbitChoice next = best;
    if (!annealing.reachBudget(next, best.lines() - 1)) break;
    best = std::move(next);
  }
  return incidence.lines(best.chosen());
}

}  // namespace qm73::wheelgen
