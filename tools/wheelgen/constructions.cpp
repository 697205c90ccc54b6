/*
 * Builds covering designs by algebra and by combining designs already held, without any search.
 * One path turns codewords into a 77-line design on 22 numbers; the others look up smaller designs
 * in the pools, join their lines and pair the result with the table entry it is meant for. Nothing
 * here writes to a pool or checks coverage: the pools are read-only inputs, and results reflect
 * what they hold at the call. A combination with a missing ingredient is silently left out.
 */
#include "constructions.h"

#include <bit>
#include <cstdint>

#include "extension.h"

namespace qm73::wheelgen {
namespace {

// Generator of the cyclic [23,12,7] Golay code: x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1.
constexpr std::uint32_t kGolayGenerator = 0b110001110101;

// XOR of shifted copies multiplies the message by the generator over GF(2). The highest possible
// bit is 11 + 11 = 22, which leaves bit 23 free for the parity.
std::uint32_t extendedGolayWord(std::uint32_t message) {
  std::uint32_t word = 0;
  for (int bit = 0; bit < 12; ++bit) {
    if (message >> bit & 1U) word ^= kGolayGenerator << bit;
  }
  // Makes every word's weight even: message 1 gives the generator itself, with 7 ones, so bit 23
  // is set and the weight becomes 8.
  const std::uint32_t parity = static_cast<std::uint32_t>(std::popcount(word) & 1);
  return word | parity << 23;
}

// The result points into `entries`, so the storage behind the span must outlive its use; null
// means no such entry.
const TargetEntry* findEntry(std::span<const TargetEntry> entries, int lineSize, int poolSize, Guarantee guarantee) {
  for (const TargetEntry& entry : entries) {
    if (entry.lineSize == lineSize && entry.poolSize == poolSize && entry.guarantee.hit1 == guarantee.hit1 &&
        entry.guarantee.hit2 == guarantee.hit2) {
      return &entry;
    }
  }
  return nullptr;
}

// Borrows the design but copies the size and name, so only the design has to outlive it.
struct Half {
  const Design* design;
  int poolSize;
  std::string name;
};

// A union or an extension holds the lines of both its designs, so it carries both credits.
std::string creditOfBoth(const Design& low, const Design& high) {
  // Equal credits are written once, and if both are empty the result is empty too.
  if (low.credit.empty() || low.credit == high.credit) return high.credit;
  if (high.credit.empty()) return low.credit;
  return low.credit + "; " + high.credit;
}

std::optional<Design> unionOf(const Half& low, const Half& high) {
  if (low.design == nullptr || high.design == nullptr) return std::nullopt;
  return Design{disjointUnion(low.design->lines, low.poolSize, high.design->lines),
                "union of " + low.name + " (" + std::to_string(low.design->lines.size()) + " lines) on 1.." +
                    std::to_string(low.poolSize) + " and " + high.name + " (" +
                    std::to_string(high.design->lines.size()) + " lines) on the rest",
                creditOfBoth(*low.design, *high.design)};
}

std::string linesOf(const std::string& key, const Design& design) {
  return key + " (" + std::to_string(design.lines.size()) + " lines)";
}

}  // namespace

std::vector<WheelLine> steinerSystem3622() {
  constexpr std::uint32_t kFixed = 1U << 22 | 1U << 23;
  std::vector<WheelLine> lines;
  for (std::uint32_t message = 0; message < 1U << 12; ++message) {
    const std::uint32_t word = extendedGolayWord(message);
    // Weight 8 with both fixed bits set leaves exactly six ones among bits 0 to 21, hence lines of
    // 6.
    if (std::popcount(word) != 8 || (word & kFixed) != kFixed) continue;
    WheelLine line;
    for (int position = 0; position < 22; ++position) {
      if (word >> position & 1U) line.push_back(position + 1);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<WheelLine> disjointUnion(const std::vector<WheelLine>& low, int lowPoolSize,
                                     const std::vector<WheelLine>& high) {
  std::vector<WheelLine> lines = low;
  for (WheelLine line : high) {
    // `line` is a copy, so `high` stays unchanged. With lowPoolSize 22, positions 1..27 become
    // 23..49.
    for (int& position : line) position += lowPoolSize;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::pair<TargetEntry, Design>> unionDesigns(const DesignPool& entries, const DesignPool& parts) {
  const Design steiner{steinerSystem3622(), "S(3,6,22)", ""};
  const auto halfOf = [](const DesignPool& pool, const TargetEntry* entry) {
    return Half{entry == nullptr ? nullptr : pool.best(*entry), entry == nullptr ? 0 : entry->poolSize,
                entry == nullptr ? "" : entryKey(*entry)};
  };
  const auto table = targetEntries();
  // The sizes must add up to the pool: 22 + 27 = 49, 17 + 22 = 39, 19 + 20 = 39. Of 6 drawn
  // numbers, either 3 fall in the low 22 or at least 4 in the high 27; of 5, one side gets at
  // least 3.
  const std::pair<const TargetEntry*, std::optional<Design>> unions[] = {
      {findEntry(table, 6, 49, {6, 3}), unionOf(Half{&steiner, 22, "S(3,6,22) from the extended Golay code"},
                                                halfOf(parts, findEntry(partEntries(), 6, 27, {4, 3})))},
      {findEntry(table, 5, 39, {5, 3}), unionOf(halfOf(entries, findEntry(table, 5, 17, {3, 3})),
                                                halfOf(parts, findEntry(partEntries(), 5, 22, {3, 3})))},
      {findEntry(table, 5, 39, {5, 3}),
       unionOf(halfOf(entries, findEntry(table, 5, 19, {3, 3})), halfOf(entries, findEntry(table, 5, 20, {3, 3})))},
  };
  std::vector<std::pair<TargetEntry, Design>> designs;
  for (const auto& [entry, design] : unions) {
    // Both "5,39" unions may be returned; choosing between them is left to the caller.
    if (entry != nullptr && design) designs.emplace_back(*entry, *design);
  }
  return designs;
}

std::vector<std::pair<TargetEntry, Design>> extensionDesigns(const DesignPool& entries) {
  const auto table = targetEntries();
  std::vector<std::pair<TargetEntry, Design>> designs;
  for (const TargetEntry& entry : table) {
    // A draw without the new number is matched by the smaller design. One with it leaves hit1 - 1
    // others, of which a through line holds hit2 - 1, and the added number makes hit2. So
    // "6,20/6,5" needs "6,19/6,5" and "5,19/5,4".
    const Guarantee lower{entry.guarantee.hit1 - 1, entry.guarantee.hit2 - 1};
    const TargetEntry* smallerEntry = findEntry(table, entry.lineSize, entry.poolSize - 1, entry.guarantee);
    const TargetEntry* throughEntry = findEntry(table, entry.lineSize - 1, entry.poolSize - 1, lower);
    if (smallerEntry == nullptr || throughEntry == nullptr) continue;
    const Design* smaller = entries.best(*smallerEntry);
    const Design* through = entries.best(*throughEntry);
    const Design* held = entries.best(entry);
    if (smaller == nullptr || through == nullptr) continue;
    // A tie is skipped as well; with no design held, any size is accepted.
    if (held != nullptr && smaller->lines.size() + through->lines.size() >= held->lines.size()) continue;
    const std::string number = std::to_string(entry.poolSize);
    designs.emplace_back(
        entry, Design{extendThrough(smaller->lines, entry.poolSize, through->lines),
                      "extension of " + linesOf(entryKey(*smallerEntry), *smaller) + " by " + number + " with " +
                          number + " added to every line of " + linesOf(entryKey(*throughEntry), *through),
                      creditOfBoth(*smaller, *through)});
  }
  return designs;
}

}  // namespace qm73::wheelgen
