#pragma once
// The wheel table: for each pool ("k,v": k numbers per line, v numbers in the pool) and
// each guarantee ("a,b": if a drawn numbers lie in the pool, some line holds b of them),
// the covering lines as 1-based pool positions. The smart package loads it once and never
// changes it; the line count of each entry is what the operator sees and pays for.

#include <cstddef>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/wheel_cover.h"

namespace qm73 {

struct WheelEntry {
  Guarantee guarantee;
  std::vector<WheelLine> lines;
};

struct WheelPool {
  int lineSize = 0;  // the game's numbers per line
  int poolSize = 0;  // main numbers the operator selected
  std::vector<WheelEntry> entries;
};

class WheelTable {
 public:
  WheelTable() = default;
  explicit WheelTable(std::vector<WheelPool> pools) : pools_(std::move(pools)) {}

  const std::vector<WheelPool>& pools() const noexcept { return pools_; }
  bool empty() const noexcept { return pools_.empty(); }

  // The entry's lines, or nullptr when the table has no such pool or guarantee.
  const std::vector<WheelLine>* find(int lineSize, int poolSize, Guarantee guarantee) const;

  std::size_t entryCount() const;
  std::size_t lineCount() const;

 private:
  std::vector<WheelPool> pools_;  // in the document's order
};

// "6,10" and "5,4": two decimal integers joined by a comma, no spaces.
std::string poolKey(int lineSize, int poolSize);
std::string guaranteeKey(Guarantee guarantee);

// The line invariants of one entry: every line lineSize ascending (so distinct) positions
// in 1..poolSize, and no line twice. The error names the first offending line.
std::expected<void, std::string> checkEntryShape(int lineSize, int poolSize, const std::vector<WheelLine>& lines);

// Reads the table document; any malformed key, line or entry is an error naming it, so a
// damaged table never reaches the operator half-read. Coverage is not checked here: that
// is the exhaustive and slower checkCoverage.
std::expected<WheelTable, std::string> parseWheelTable(std::string_view document);
std::expected<WheelTable, std::string> wheelTableFromJson(const nlohmann::ordered_json& document);

// The document form, members in the table's order.
nlohmann::ordered_json wheelTableToJson(const WheelTable& table);

}  // namespace qm73
