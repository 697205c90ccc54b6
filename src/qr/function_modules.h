#pragma once
// Which modules of a symbol carry fixed patterns and format or version information, so
// that masks leave them alone. The symbol library keeps its own map private, and choosing
// the mask on copies of one encoded matrix needs it.

#include "qr/module_matrix.h"

namespace qm73 {

// 1 for every module of version 1..40 outside the data area: finder patterns with their
// separators, timing patterns, alignment patterns, both copies of the format information
// with the dark module, and from version 7 both version blocks. Built once per version
// and kept; safe to call from several threads.
const ModuleMatrix& functionModules(int version);

// The centre coordinates of the alignment patterns on either axis, ascending.
std::vector<int> alignmentPatternCentres(int version);

}  // namespace qm73
