#include "entry_search.h"

#include <algorithm>
#include <expected>
#include <iostream>
#include <sstream>

#include "extension.h"
#include "orbit_search.h"
#include "restriction.h"

namespace qm73::wheelgen {
namespace {

WheelShape shapeOf(const TargetEntry& entry) { return WheelShape{entry.lineSize, entry.poolSize, entry.guarantee}; }

std::uint64_t searchSeed(const TargetEntry& entry, std::size_t size) {
  return ((static_cast<std::uint64_t>(entry.lineSize) * 100 + static_cast<std::uint64_t>(entry.poolSize)) * 100 +
          static_cast<std::uint64_t>(entry.guarantee.hit1 * 10 + entry.guarantee.hit2)) *
             10000 +
         size;
}

std::string methodName(const SearchSettings& settings) {
  switch (settings.method) {
    case LineSearch::tabu:
      return "tabu search";
    case LineSearch::annealing:
      return "annealing";
    case LineSearch::weighted:
      return "weighted annealing";
  }
  return "";
}

std::string describe(const SearchSettings& settings, Tries tries) {
  std::ostringstream text;
  text << settings.steps << " steps per size, ";
  if (settings.method == LineSearch::tabu) {
    text << settings.sampledLines << " sampled lines, tenure " << settings.tabuTenure;
  } else {
    text << "temperature " << settings.temperature;
  }
  if (settings.method == LineSearch::weighted) {
    text << ", weights +1 every " << settings.weightEvery << " steps while at most " << settings.mostUnmatched
         << " sets are unmatched, reset every " << settings.weightReset << " steps";
  }
  if (tries.count > 1) text << ", the first of " << tries.count << " tries";
  text << ", seed from key and size";
  return text.str();
}

void offerFound(const TargetEntry& entry, DesignPool& pool, Design design) {
  if (auto offered = pool.offer(entry, std::move(design)); !offered) {
    std::cerr << "search result refused: " << offered.error() << '\n';
  }
}

// Searches at the count itself, starting from the first lines in ascending order.
void searchFresh(const TargetEntry& entry, DesignPool& pool, SearchSettings settings) {
  const auto count = static_cast<std::size_t>(entry.lineCount);
  settings.randomSeed = searchSeed(entry, count);
  auto found = searchExactSize(shapeOf(entry), {}, count, settings);
  std::cout << entryKey(entry) << ": " << count << " lines from the first lines " << (found ? "found" : "not found")
            << std::endl;
  if (found) {
    offerFound(entry, pool,
               Design{std::move(found->lines),
                      methodName(settings) + " from the first lines (" + describe(settings, {}) + ")", ""});
  }
}

// Walks down one line at a time from `start`, below the best design held, towards the
// count, offering each size found and keeping it at once. A rigid orbit cover larger than
// the best is cut straight to below it: with many sets left unmatched the annealing moves
// freely, where a cover loosened one line at a time froze (980 lines for 24 numbers went
// to 906 cut, and stopped at 922 walked). `start` is a copy: it is often the pool's best
// design, which each size found replaces. Lines walked down from a credited design are
// still its lines, rearranged, so they keep its credit.
void improve(const TargetEntry& entry, DesignPool& pool, const Design start, const EntrySearch& search,
             const KeepFound& keep) {
  SearchSettings settings = search.settings;
  std::vector<WheelLine> lines = start.lines;
  const std::size_t from = std::min(lines.size(), pool.best(entry)->lines.size());
  for (std::size_t size = from - 1; size >= static_cast<std::size_t>(entry.lineCount); --size) {
    settings.randomSeed = searchSeed(entry, size);
    auto found = searchWithTries(shapeOf(entry), lines, size, settings, search.tries);
    std::cout << entryKey(entry) << ": " << size << " lines ";
    if (!found) {
      std::cout << "not found" << std::endl;
      break;
    }
    std::cout << "found by try " << found->tryIndex << std::endl;
    lines = std::move(found->outcome.lines);
    const std::string how = start.how + "; " + methodName(settings) + " " + std::to_string(from) + " -> " +
                            std::to_string(size) + " lines (" + describe(settings, search.tries) + ")";
    offerFound(entry, pool, Design{lines, how, start.credit});
    keep();
  }
}

struct Neighbour {
  std::string key;
  const Design* design;  // the best held, if any
};

// The same guarantee and line size on `poolSize` numbers.
Neighbour neighbour(const TargetEntry& entry, const DesignPool& pool, int poolSize) {
  const TargetEntry other{entry.lineSize, poolSize, entry.guarantee, 0};
  return Neighbour{entryKey(other), pool.best(other)};
}

std::string linesOf(const Neighbour& neighbour) {
  return neighbour.key + " (" + std::to_string(neighbour.design->lines.size()) + " lines)";
}

// "Extend, then free": the design for one number fewer with greedy lines through the new one.
std::expected<Design, std::string> extensionStart(const TargetEntry& entry, const DesignPool& pool) {
  const Neighbour smaller = neighbour(entry, pool, entry.poolSize - 1);
  if (smaller.design == nullptr) return std::unexpected("no design held for " + smaller.key + " to extend");
  auto lines = extendWithGreedyLines(shapeOf(entry), smaller.design->lines);
  const std::size_t added = lines.size() - smaller.design->lines.size();
  return Design{std::move(lines),
                "extension of " + linesOf(smaller) + " by " + std::to_string(entry.poolSize) + " with " +
                    std::to_string(added) + " greedy lines through it",
                smaller.design->credit};
}

std::expected<Design, std::string> restrictionStart(const TargetEntry& entry, const DesignPool& pool, int number) {
  const Neighbour larger = neighbour(entry, pool, entry.poolSize + 1);
  if (larger.design == nullptr) return std::unexpected("no design held for " + larger.key + " to restrict");
  if (number < 1 || number > entry.poolSize + 1) {
    return std::unexpected(larger.key + " has no number " + std::to_string(number) + " to delete");
  }
  return Design{restrictDeleting(larger.design->lines, entry.poolSize + 1, number),
                "restriction of " + linesOf(larger) + " deleting " + std::to_string(number), larger.design->credit};
}

// Searches down from a start made of a neighbouring design, offered first as it stands.
void improveFrom(const TargetEntry& entry, DesignPool& pool, const std::expected<Design, std::string>& start,
                 const EntrySearch& search, const KeepFound& keep) {
  if (!start) {
    std::cerr << entryKey(entry) << ": " << start.error() << std::endl;
    return;
  }
  std::cout << entryKey(entry) << ": " << start->lines.size() << " lines by " << start->how << std::endl;
  offerFound(entry, pool, *start);
  if (pool.best(entry) == nullptr) return;
  keep();
  improve(entry, pool, *start, search, keep);
}

std::string describeOrbitCover(const EntrySearch& search, const PermutationGroup& group) {
  std::ostringstream how;
  how << "orbits under " << group.name << " chosen by set cover (best of " << search.restarts << " greedy covers";
  if (search.integerSeconds > 0) how << " and integer programming for " << search.integerSeconds << " s";
  how << ", then annealing on orbits, " << search.orbitSteps << " steps per size, temperature "
      << search.orbitTemperature << ")";
  return how.str();
}

// The smallest cover by whole orbits under `group`, offered and kept at once when it is
// smaller than the best design held.
Design orbitDesign(const TargetEntry& entry, DesignPool& pool, const EntrySearch& search, const PermutationGroup& group,
                   const KeepFound& keep) {
  const OrbitSearchSettings settings{search.restarts, search.integerSeconds, search.orbitSteps, search.orbitTemperature,
                                     searchSeed(entry, 0)};
  Design design{orbitCover(shapeOf(entry), group, settings), describeOrbitCover(search, group), ""};
  design.how += " at " + std::to_string(design.lines.size()) + " lines";
  std::cout << entryKey(entry) << ": " << design.lines.size() << " lines by " << design.how << std::endl;
  if (design.lines.size() < pool.best(entry)->lines.size()) {
    offerFound(entry, pool, design);
    keep();
  }
  return design;
}

}  // namespace

void searchEntry(const TargetEntry& entry, DesignPool& pool, const EntrySearch& search, const KeepFound& keep) {
  const SearchSettings& settings = search.settings;
  if (search.fresh) {
    searchFresh(entry, pool, settings);
    return keep();
  }
  if (search.extend) return improveFrom(entry, pool, extensionStart(entry, pool), search, keep);
  if (search.restrictDeleting > 0) {
    const int number = static_cast<int>(search.restrictDeleting);
    return improveFrom(entry, pool, restrictionStart(entry, pool, number), search, keep);
  }
  if (!search.orbits) return improve(entry, pool, *pool.best(entry), search, keep);
  // Every group's cover near the best design is cut and annealed: the smallest is not
  // always the one that reaches furthest, but a cover far above the best never got there.
  for (const PermutationGroup& group : groupsForPool(entry.poolSize, static_cast<int>(search.mostFixed))) {
    if (!group.name.contains(search.groupsNamed)) continue;
    const Design cover = orbitDesign(entry, pool, search, group, keep);
    const double bestSize = static_cast<double>(pool.best(entry)->lines.size());
    if (static_cast<double>(cover.lines.size()) <= search.repairWithin * bestSize) {
      improve(entry, pool, cover, search, keep);
    }
  }
}

}  // namespace qm73::wheelgen
