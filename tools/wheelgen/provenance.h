#pragma once
// How each shipped entry was made, kept next to the generator as a tab-separated file:
// entry, required count, lines shipped, excess over the count, and the method.

#include <expected>
#include <map>
#include <string>
#include <vector>

namespace qm73::wheelgen {

struct ProvenanceRow {
  std::string entry;  // "6,20/6,5"
  int required = 0;
  int shipped = 0;
  std::string how;
};

// Entry -> method; an absent file reads as empty, a malformed row is an error.
std::expected<std::map<std::string, std::string>, std::string> readProvenance(const std::string& path);
std::expected<void, std::string> writeProvenance(const std::string& path, const std::vector<ProvenanceRow>& rows);

}  // namespace qm73::wheelgen
