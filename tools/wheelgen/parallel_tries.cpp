/*
 * Threads, the calling one included, draw try numbers from a shared counter, and each success
 * lowers `kept` to the smallest successful number. That number picks the outcome returned.
 */
#include "parallel_tries.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qm73::wheelgen {

std::uint64_t trySeed(std::uint64_t seed, std::uint64_t index) { return seed + index * 0x9E3779B97F4A7C15ULL; }

std::optional<TriedOutcome> searchWithTries(const WheelShape& shape, std::span<const WheelLine> seed,
                                            std::size_t lineCount, const SearchSettings& settings, Tries tries) {
  constexpr std::uint64_t kNone = UINT64_MAX;
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> kept{kNone};
  std::vector<std::optional<SearchOutcome>> outcomes(tries.count);
  const auto work = [&] {
    for (std::uint64_t index = next++; index < tries.count && index < kept.load(); index = next++) {
      SearchSettings own = settings;
      own.randomSeed = trySeed(settings.randomSeed, index);
      // Replaces any stop condition in `settings`, so a running try gives up only for a lower
      // success.
      own.abandoned = [&kept, index] { return kept.load() < index; };
      outcomes[index] = searchExactSize(shape, seed, lineCount, own);
      if (!outcomes[index]) continue;
      // A failed exchange reloads `lowest`, so the loop ends once `index` is stored or a lower one
      // stands: with 5 kept, try 3 replaces it and try 7 leaves it.
      for (std::uint64_t lowest = kept.load(); index < lowest && !kept.compare_exchange_weak(lowest, index);) {
      }
    }
  };
  {
    // The helpers join when this scope closes, so `outcomes` is read only after every write.
    std::vector<std::jthread> helpers;
    for (std::uint64_t i = 1; i < std::min(tries.threads, tries.count); ++i) helpers.emplace_back(work);
    work();
  }
  const std::uint64_t index = kept.load();
  if (index == kNone) return std::nullopt;
  return TriedOutcome{std::move(*outcomes[index]), index};
}

}  // namespace qm73::wheelgen
