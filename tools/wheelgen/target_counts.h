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

// Designs that are no entry of their own but halves of a union that is (see
// constructions.h), with the size that would bring that entry to its count.
std::span<const TargetEntry> partEntries();

}  // namespace qm73::wheelgen
