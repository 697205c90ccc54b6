/*
 * Turns provenance rows into the credits text, grouping entries by credit, and writes it to disk.
 */
#include "table_credits.h"

#include <fstream>
#include <map>

namespace qm73::wheelgen {

std::string creditsText(const std::vector<ProvenanceRow>& rows) {
  // The map sorts paragraphs by credit text, while entries within a paragraph keep the order of
  // the rows.
  std::map<std::string, std::string> entriesByCredit;
  for (const ProvenanceRow& row : rows) {
    if (row.credit.empty()) continue;
    std::string& entries = entriesByCredit[row.credit];
    entries += (entries.empty() ? "" : ", ") + row.entry;
  }
  // Returning before the heading is added means that without credits the file is written empty,
  // not with a heading alone.
  if (entriesByCredit.empty()) return "";
  std::string text = "assets/smart-array.json, the wheel table of the smart package\n";
  for (const auto& [credit, entries] : entriesByCredit) {
    text +=
        "\n" + credit + "\nFor the entries (numbers per line,pool size / drawn in the pool,matched): " + entries + "\n";
  }
  return text;
}

std::expected<void, std::string> writeCredits(const std::string& path, const std::vector<ProvenanceRow>& rows) {
  std::ofstream file(path, std::ios::trunc);
  file << creditsText(rows);
  if (!file) return std::unexpected("cannot write " + path);
  return {};
}

}  // namespace qm73::wheelgen
