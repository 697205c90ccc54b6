/*
 * Reads a JSON document of wheels into an in-memory table, writes it back, and answers lookups on
 * it. Reading descends from document to pool to entry to line; a failure at one level returns as
 * an error that names the place, and the first one abandons the whole table. Sizes and guarantees
 * are taken from the keys and range-checked before the lines beneath them, so the shape check can
 * rely on them. Writing builds its keys in the same "a,b" form that reading splits.
 */
#include "model/wheel_table.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace qm73 {
namespace {

using Json = nlohmann::ordered_json;

// The whole text must be consumed: from_chars skips no white space and takes no plus sign, and the
// stop != end test refuses "6x" or "6 ". A number too large for int comes back as an error code,
// and zero fails value < 1.
std::expected<int, std::string> parseCount(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || error != std::errc{} || stop != end || value < 1) {
    return std::unexpected("\"" + std::string(text) + "\" is not a positive decimal integer");
  }
  return value;
}

// Splits at the first comma only. In "6,10,2" the second half is "10,2", which parseCount then
// refuses, so extra parts cannot slip through.
std::expected<std::pair<int, int>, std::string> parsePairKey(std::string_view key) {
  const auto comma = key.find(',');
  if (comma == std::string_view::npos) {
    return std::unexpected("key \"" + std::string(key) + "\" is not two integers joined by a comma");
  }
  auto first = parseCount(key.substr(0, comma));
  auto second = parseCount(key.substr(comma + 1));
  if (!first) return std::unexpected("key \"" + std::string(key) + "\": " + first.error());
  if (!second) return std::unexpected("key \"" + std::string(key) + "\": " + second.error());
  return std::pair{*first, *second};
}

std::expected<WheelLine, std::string> parseLine(const Json& line) {
  if (!line.is_array()) return std::unexpected("is not an array");
  WheelLine positions;
  for (const Json& position : line) {
    if (!position.is_number_integer()) return std::unexpected("holds " + position.dump() + ", not an integer");
    // Read as long long so the range check happens before narrowing to int. The bound here is the
    // general kMaxWheelPool; the tighter one of this pool's size is applied later by
    // checkEntryShape.
    const auto value = position.get<long long>();
    if (value < 1 || value > kMaxWheelPool) return std::unexpected("holds position " + std::to_string(value));
    positions.push_back(static_cast<int>(value));
  }
  return positions;
}

std::expected<WheelEntry, std::string> parseEntry(int lineSize, int poolSize, const std::string& key,
                                                  const Json& lines) {
  const std::string where = "entry \"" + poolKey(lineSize, poolSize) + "\" / \"" + key + "\"";
  auto hits = parsePairKey(key);
  if (!hits) return std::unexpected(where + ": " + hits.error());
  const auto [hit1, hit2] = *hits;
  // Keeps the guarantee possible and within what checkCoverage requires. For lines of 6 in a pool
  // of 10, "5,4" passes, "4,5" fails because hit2 exceeds hit1, and "11,4" fails because 11
  // numbers cannot be drawn inside a pool of 10.
  if (hit2 > hit1 || hit1 > poolSize || hit2 > lineSize) {
    return std::unexpected(where + ": no wheel of " + std::to_string(lineSize) + " of " + std::to_string(poolSize) +
                           " can promise " + std::to_string(hit2) + " of " + std::to_string(hit1));
  }
  if (!lines.is_array()) return std::unexpected(where + ": lines are not an array");
  WheelEntry entry{Guarantee{hit1, hit2}, {}};
  entry.lines.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto line = parseLine(lines[i]);
    if (!line) return std::unexpected(where + ": line " + std::to_string(i + 1) + " " + line.error());
    entry.lines.push_back(std::move(*line));
  }
  if (auto shape = checkEntryShape(lineSize, poolSize, entry.lines); !shape) {
    return std::unexpected(where + ": " + shape.error());
  }
  return entry;
}

std::expected<WheelPool, std::string> parsePool(const std::string& key, const Json& entries) {
  auto sizes = parsePairKey(key);
  if (!sizes) return std::unexpected("pool " + sizes.error());
  const auto [lineSize, poolSize] = *sizes;
  // checkCoverage accepts no larger pool, so the limit is enforced before any entry is read.
  if (poolSize > kMaxWheelPool) {
    return std::unexpected("pool \"" + key + "\" is larger than " + std::to_string(kMaxWheelPool) + " numbers");
  }
  if (lineSize > poolSize) {
    return std::unexpected("pool \"" + key + "\": lines of " + std::to_string(lineSize) + " do not fit a pool of " +
                           std::to_string(poolSize));
  }
  if (!entries.is_object()) return std::unexpected("pool \"" + key + "\" is not an object");
  WheelPool pool{lineSize, poolSize, {}};
  // An ordered_json object iterates in document order, so the entries keep the order that
  // wheelTableToJson later writes. An empty object gives a pool without entries.
  for (const auto& [guarantee, lines] : entries.items()) {
    auto entry = parseEntry(lineSize, poolSize, guarantee, lines);
    if (!entry) return std::unexpected(entry.error());
    pool.entries.push_back(std::move(*entry));
  }
  return pool;
}

std::string joinLine(const WheelLine& line) {
  std::string text;
  for (int position : line) text += (text.empty() ? "" : " ") + std::to_string(position);
  return text;
}

}  // namespace

// Returns the first match. The pointer refers into this table and must not outlive it; an entry
// that has no lines still gives a non-null pointer, to an empty vector.
const std::vector<WheelLine>* WheelTable::find(int lineSize, int poolSize, Guarantee guarantee) const {
  for (const WheelPool& pool : pools_) {
    if (pool.lineSize != lineSize || pool.poolSize != poolSize) continue;
    for (const WheelEntry& entry : pool.entries) {
      if (entry.guarantee.hit1 == guarantee.hit1 && entry.guarantee.hit2 == guarantee.hit2) return &entry.lines;
    }
  }
  return nullptr;
}

std::size_t WheelTable::entryCount() const {
  std::size_t count = 0;
  for (const WheelPool& pool : pools_) count += pool.entries.size();
  return count;
}

std::size_t WheelTable::lineCount() const {
  std::size_t count = 0;
  for (const WheelPool& pool : pools_) {
    for (const WheelEntry& entry : pool.entries) count += entry.lines.size();
  }
  return count;
}

std::string poolKey(int lineSize, int poolSize) { return std::to_string(lineSize) + "," + std::to_string(poolSize); }

std::string guaranteeKey(Guarantee guarantee) {
  return std::to_string(guarantee.hit1) + "," + std::to_string(guarantee.hit2);
}

// Each line is checked on its own before lines are compared. Once every line is strictly
// ascending, two lines with the same positions are equal vectors, so the duplicate search needs
// only ==.
std::expected<void, std::string> checkEntryShape(int lineSize, int poolSize, const std::vector<WheelLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const WheelLine& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + " (" + joinLine(line) + ")";
    if (std::ssize(line) != lineSize) {
      return std::unexpected(where + " has " + std::to_string(line.size()) + " positions, not " +
                             std::to_string(lineSize));
    }
    if (std::ranges::any_of(line, [&](int position) { return position < 1 || position > poolSize; })) {
      return std::unexpected(where + " has a position outside 1.." + std::to_string(poolSize));
    }
    // Finds a neighbouring pair that does not increase: "1 4 4 9" stops at 4 4, and "1 5 3" at 5
    // 3.
    if (std::ranges::adjacent_find(line, std::greater_equal<>{}) != line.end()) {
      return std::unexpected(where + " is not strictly ascending");
    }
  }
  // Sorts indices, not lines, so the caller's order stays untouched and the original line numbers
  // are still there for the message.
  std::vector<std::size_t> order(lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, [&](std::size_t x, std::size_t y) { return lines[x] < lines[y]; });
  const auto twice =
      std::ranges::adjacent_find(order, [&](std::size_t x, std::size_t y) { return lines[x] == lines[y]; });
  if (twice != order.end()) {
    const auto [first, second] = std::minmax(*twice, *std::next(twice));
    return std::unexpected("line " + std::to_string(second + 1) + " (" + joinLine(lines[second]) + ") repeats line " +
                           std::to_string(first + 1));
  }
  return {};
}

std::expected<WheelTable, std::string> parseWheelTable(std::string_view document) {
  // With exceptions turned off, a syntax error gives a discarded value, which has to be tested
  // before anything else is done with it.
  const Json json = Json::parse(document, nullptr, false);
  if (json.is_discarded()) return std::unexpected("the wheel table is not valid JSON");
  return wheelTableFromJson(json);
}

std::expected<WheelTable, std::string> wheelTableFromJson(const Json& document) {
  if (!document.is_object()) return std::unexpected("the wheel table is not a JSON object");
  std::vector<WheelPool> pools;
  for (const auto& [key, entries] : document.items()) {
    auto pool = parsePool(key, entries);
    if (!pool) return std::unexpected(pool.error());
    pools.push_back(std::move(*pool));
  }
  return WheelTable(std::move(pools));
}

Json wheelTableToJson(const WheelTable& table) {
  Json document = Json::object();
  for (const WheelPool& pool : table.pools()) {
    // The reference is used only until the next pool is added, since inserting into an ordered
    // object may move its members. Assigning an object first makes a pool without entries come out
    // as {} and not null.
    Json& entries = document[poolKey(pool.lineSize, pool.poolSize)] = Json::object();
    for (const WheelEntry& entry : pool.entries) entries[guaranteeKey(entry.guarantee)] = entry.lines;
  }
  return document;
}

}  // namespace qm73
