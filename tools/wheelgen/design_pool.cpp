/*
 * Keeps the smallest accepted design under a text key made of line size, pool size and guarantee.
 * An offer must pass the shape check and then the coverage check before its size is compared.
 */
#include "design_pool.h"

namespace qm73::wheelgen {

std::string entryKey(const TargetEntry& entry) {
  return poolKey(entry.lineSize, entry.poolSize) + "/" + guaranteeKey(entry.guarantee);
}

std::expected<void, std::string> DesignPool::offer(const TargetEntry& entry, Design design) {
  const std::string key = entryKey(entry);
  if (auto shape = checkEntryShape(entry.lineSize, entry.poolSize, design.lines); !shape) {
    return std::unexpected(key + " from " + design.how + ": " + shape.error());
  }
  const CoverageReport coverage = checkCoverage(entry.poolSize, entry.guarantee, design.lines);
  if (!coverage.covers()) {
    return std::unexpected(key + " from " + design.how + ": " + std::to_string(coverage.uncoveredCount) +
                           " sets unmatched");
  }
  const auto held = best_.find(key);
  // On equal size the design already held stays.
  if (held == best_.end() || design.lines.size() < held->second.lines.size()) best_[key] = std::move(design);
  return {};
}

// The pointer stays valid across later offers, but a smaller design for the same entry overwrites
// what it points to.
const Design* DesignPool::best(const TargetEntry& entry) const {
  const auto held = best_.find(entryKey(entry));
  return held == best_.end() ? nullptr : &held->second;
}

}  // namespace qm73::wheelgen
