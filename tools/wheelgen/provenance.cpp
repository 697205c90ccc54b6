#include "provenance.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm73::wheelgen {

namespace {
constexpr const char* kHeader = "entry\trequired\tshipped\texcess\thow";
}

std::expected<std::map<std::string, std::string>, std::string> readProvenance(const std::string& path) {
  std::map<std::string, std::string> methods;
  if (!std::filesystem::exists(path)) return methods;
  std::ifstream file(path);
  std::string row;
  for (int number = 1; std::getline(file, row); ++number) {
    if (number == 1 && row == kHeader) continue;
    std::vector<std::string> fields;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() != 5) return std::unexpected(path + ":" + std::to_string(number) + ": expected 5 fields");
    methods[fields[0]] = fields[4];
  }
  return methods;
}

std::expected<void, std::string> writeProvenance(const std::string& path, const std::vector<ProvenanceRow>& rows) {
  std::ofstream file(path, std::ios::trunc);
  file << kHeader << '\n';
  for (const ProvenanceRow& row : rows) {
    file << row.entry << '\t' << row.required << '\t' << row.shipped << '\t' << std::max(0, row.shipped - row.required)
         << '\t' << row.how << '\n';
  }
  if (!file) return std::unexpected("cannot write " + path);
  return {};
}

}  // namespace qm73::wheelgen
