#pragma once
// The generator's tab-separated files: a header row naming the columns, then one row per
// line with exactly as many fields, empty fields included.

#include <expected>
#include <string>
#include <vector>

namespace qm73::wheelgen {

using TsvRow = std::vector<std::string>;

// The rows under the header; an absent file reads as no rows. A file whose first row is not
// `header`, or a row with another number of fields, is an error naming the file and line.
std::expected<std::vector<TsvRow>, std::string> readTsv(const std::string& path, const std::string& header);

}  // namespace qm73::wheelgen
