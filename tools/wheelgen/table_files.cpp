/*
 * Reads and writes whole table documents, and collects finished entries into the pools such a
 * table is made of.
 */
#include "table_files.h"

#include <fstream>
#include <sstream>

namespace qm73::wheelgen {

std::expected<WheelTable, std::string> readTable(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::unexpected("cannot read " + path);
  std::stringstream text;
  // An empty file sets the fail state of text, not of file, so it reaches the parser as an empty
  // string.
  text << file.rdbuf();
  auto table = parseWheelTable(text.str());
  if (!table) return std::unexpected(path + ": " + table.error());
  return table;
}

std::expected<void, std::string> writeDocument(const std::string& path, const WheelTable& table) {
  std::ofstream file(path, std::ios::trunc);
  const auto document = wheelTableToJson(table);
  file << "{\n";
  for (auto member = document.begin(); member != document.end(); ++member) {
    // Dumping the key as JSON quotes and escapes it; the last member gets no comma, which JSON
    // forbids there.
    file << nlohmann::ordered_json(member.key()).dump() << ':' << member.value().dump()
         << (std::next(member) == document.end() ? "\n" : ",\n");
  }
  file << "}\n";
  if (!file) return std::unexpected("cannot write " + path);
  return {};
}

void appendEntry(std::vector<WheelPool>& pools, const TargetEntry& entry, std::vector<WheelLine> lines) {
  // Only the last pool is compared, so entries of one pool must arrive in a row.
  if (pools.empty() || pools.back().lineSize != entry.lineSize || pools.back().poolSize != entry.poolSize) {
    pools.push_back(WheelPool{entry.lineSize, entry.poolSize, {}});
  }
  pools.back().entries.push_back(WheelEntry{entry.guarantee, std::move(lines)});
}

}  // namespace qm73::wheelgen
