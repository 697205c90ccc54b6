/*
 * Saves the provenance table and loads it back, reader and writer sharing one header line.
 */
#include "provenance.h"

#include <algorithm>
#include <fstream>

#include "tsv_file.h"

namespace qm73::wheelgen {

namespace {
constexpr const char* kHeader = "entry\trequired\tshipped\texcess\thow\tcredit";
}

std::expected<std::map<std::string, Origin>, std::string> readProvenance(const std::string& path) {
  auto rows = readTsv(path, kHeader);
  if (!rows) return std::unexpected(rows.error());
  std::map<std::string, Origin> origins;
  // Only the method and credit are kept, not the three count columns; of rows repeating an entry,
  // the last one wins.
  for (TsvRow& row : *rows) origins[row[0]] = Origin{std::move(row[4]), std::move(row[5])};
  return origins;
}

std::expected<void, std::string> writeProvenance(const std::string& path, const std::vector<ProvenanceRow>& rows) {
  std::ofstream file(path, std::ios::trunc);
  file << kHeader << '\n';
  for (const ProvenanceRow& row : rows) {
    // Excess stops at zero: 66 required and 60 shipped writes 0, not -6.
    file << row.entry << '\t' << row.required << '\t' << row.shipped << '\t' << std::max(0, row.shipped - row.required)
         << '\t' << row.how << '\t' << row.credit << '\n';
  }
  if (!file) return std::unexpected("cannot write " + path);
  return {};
}

}  // namespace qm73::wheelgen
