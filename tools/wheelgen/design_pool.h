#pragma once
// The best verified design known for each entry of the wheel table, with how it was made.
// Designs come from seed files in the table's own format; each is checked (line shape and
// exhaustive coverage) before it is accepted, and the smallest one wins.

#include <cstddef>
#include <expected>
#include <map>
#include <string>
#include <vector>

#include "model/wheel_table.h"
#include "target_counts.h"

namespace qm73::wheelgen {

struct Design {
  std::vector<WheelLine> lines;
  std::string how;     // provenance, one line of text
  std::string credit;  // the source and licence the lines must be credited with; empty for our own
};

// Where a design held in a file came from: its provenance and credit.
struct Origin {
  std::string how;
  std::string credit;
};

std::string entryKey(const TargetEntry& entry);  // "6,20/6,5"

class DesignPool {
 public:
  // Offers a design for an entry; kept when it is valid and smaller than the one held.
  // The error says why a design was turned down.
  std::expected<void, std::string> offer(const TargetEntry& entry, Design design);

  // Offers every one of `entries` that a table holds; `originOf` gives each design's Origin.
  template <typename OriginOf>
  std::vector<std::string> offerTable(const WheelTable& table, std::span<const TargetEntry> entries,
                                      OriginOf&& originOf) {
    std::vector<std::string> refused;
    for (const TargetEntry& entry : entries) {
      const auto* lines = table.find(entry.lineSize, entry.poolSize, entry.guarantee);
      if (lines == nullptr) continue;
      Origin origin = originOf(entry);
      if (auto offered = offer(entry, Design{*lines, std::move(origin.how), std::move(origin.credit)}); !offered) {
        refused.push_back(offered.error());
      }
    }
    return refused;
  }

  const Design* best(const TargetEntry& entry) const;

 private:
  std::map<std::string, Design> best_;
};

}  // namespace qm73::wheelgen
