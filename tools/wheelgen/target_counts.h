#pragma once
// The line count the operator pays for, per entry of the wheel table, in the table's order.

#include <span>
#include <string_view>

#include "model/wheel_cover.h"

namespace qm73::wheelgen {

struct TargetEntry {
  int lineSize;
  int poolSize;
  Guarantee guarantee;
  int lineCount;
};

std::span<const TargetEntry> targetEntries();

}  // namespace qm73::wheelgen
