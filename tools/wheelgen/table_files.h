#pragma once
// Table documents on disk: read and checked, or written one pool per line so that a
// change to one entry shows as a change to one line.

#include <expected>
#include <string>
#include <vector>

#include "model/wheel_table.h"
#include "target_counts.h"

namespace qm73::wheelgen {

std::expected<WheelTable, std::string> readTable(const std::string& path);
std::expected<void, std::string> writeDocument(const std::string& path, const WheelTable& table);

// Adds an entry to the pools being built in table order, opening its pool when it is new.
void appendEntry(std::vector<WheelPool>& pools, const TargetEntry& entry, std::vector<WheelLine> lines);

}  // namespace qm73::wheelgen
