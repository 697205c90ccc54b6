#pragma once
// How each shipped entry was made, kept next to the generator as a tab-separated file:
// entry, required count, lines shipped, excess over the count, the method, and the credit
// its lines carry (empty for designs of our own).

#include <expected>
#include <map>
#include <string>
#include <vector>

#include "design_pool.h"

namespace qm73::wheelgen {

struct ProvenanceRow {
  std::string entry;  // "6,20/6,5"
  int required = 0;
  int shipped = 0;
  std::string how;
  std::string credit;
};

// Entry -> origin; an absent file reads as empty, a malformed row is an error.
std::expected<std::map<std::string, Origin>, std::string> readProvenance(const std::string& path);
std::expected<void, std::string> writeProvenance(const std::string& path, const std::vector<ProvenanceRow>& rows);

}  // namespace qm73::wheelgen
