/*
 * Reads a tab-separated file into rows of strings, checking the header first and then the width of
 * each row as it is split.
 */
#include "tsv_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qm73::wheelgen {

namespace {

// Splits at every tab, so a row ending in an empty field keeps it.
TsvRow splitRow(const std::string& row) {
  // Starting with one field makes a blank line a single empty field, which the width check rejects
  // once the header has a tab.
  TsvRow fields(1);
  for (const char c : row) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

std::expected<std::vector<TsvRow>, std::string> readTsv(const std::string& path, const std::string& header) {
  std::vector<TsvRow> rows;
  if (!std::filesystem::exists(path)) return rows;
  std::ifstream file(path);
  std::string row;
  // An existing but empty file fails here too.
  if (!std::getline(file, row) || row != header) return std::unexpected(path + ":1: expected the header " + header);
  const auto columns = static_cast<std::size_t>(std::ranges::count(header, '\t')) + 1;
  for (int number = 2; std::getline(file, row); ++number) {
    rows.push_back(splitRow(row));
    if (rows.back().size() != columns) {
      return std::unexpected(path + ":" + std::to_string(number) + ": expected " + std::to_string(columns) + " fields");
    }
  }
  return rows;
}

}  // namespace qm73::wheelgen
