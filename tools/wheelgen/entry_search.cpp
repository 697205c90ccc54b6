#include "entry_search.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "orbit_search.h"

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
  return settings.method == LineSearch::tabu ? "tabu search" : "annealing";
}

std::string describe(const SearchSettings& settings) {
  std::ostringstream text;
  text << settings.steps << " steps per size, ";
  if (settings.method == LineSearch::tabu) {
    text << settings.sampledLines << " sampled lines, tenure " << settings.tabuTenure;
  } else {
    text << "temperature " << settings.temperature;
  }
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
                      methodName(settings) + " from the first lines (" + describe(settings) + ")", ""});
  }
}

// Walks down one line at a time from `start`, below the best design held, towards the
// count, offering each size found and keeping it at once. A rigid orbit cover larger than
// the best is cut straight to below it: with many sets left unmatched the annealing moves
// freely, where a cover loosened one line at a time froze (980 lines for 24 numbers went
// to 906 cut, and stopped at 922 walked). `start` is a copy: it is often the pool's best
// design, which each size found replaces. Lines walked down from a credited design are
// still its lines, rearranged, so they keep its credit.
void improve(const TargetEntry& entry, DesignPool& pool, const Design start, SearchSettings settings,
             const KeepFound& keep) {
  std::vector<WheelLine> lines = start.lines;
  const std::size_t from = std::min(lines.size(), pool.best(entry)->lines.size());
  for (std::size_t size = from - 1; size >= static_cast<std::size_t>(entry.lineCount); --size) {
    settings.randomSeed = searchSeed(entry, size);
    auto found = searchExactSize(shapeOf(entry), lines, size, settings);
    std::cout << entryKey(entry) << ": " << size << " lines " << (found ? "found" : "not found") << std::endl;
    if (!found) break;
    lines = std::move(found->lines);
    const std::string how = start.how + "; " + methodName(settings) + " " + std::to_string(from) + " -> " +
                            std::to_string(size) + " lines (" + describe(settings) + ")";
    offerFound(entry, pool, Design{lines, how, start.credit});
    keep();
  }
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
  if (!search.orbits) return improve(entry, pool, *pool.best(entry), settings, keep);
  // Every group's cover near the best design is cut and annealed: the smallest is not
  // always the one that reaches furthest, but a cover far above the best never got there.
  for (const PermutationGroup& group : groupsForPool(entry.poolSize, static_cast<int>(search.mostFixed))) {
    if (!group.name.contains(search.groupsNamed)) continue;
    const Design cover = orbitDesign(entry, pool, search, group, keep);
    const double bestSize = static_cast<double>(pool.best(entry)->lines.size());
    if (static_cast<double>(cover.lines.size()) <= search.repairWithin * bestSize) {
      improve(entry, pool, cover, settings, keep);
    }
  }
}

}  // namespace qm73::wheelgen
