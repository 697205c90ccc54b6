#pragma once
// The fixed parts of a symbol: which modules carry the finder, timing and alignment
// patterns and the format or version information, so that codewords go around them and
// masks leave them alone, and how those patterns look.

#include <vector>

#include "qr/module_matrix.h"
#include "qr/packed_modules.h"

namespace qm73 {

// 1 for every module of version 1..40 outside the data area: finder patterns with their
// separators, timing patterns, alignment patterns, both copies of the format information
// with the dark module, and from version 7 both version blocks. Built once per version
// and kept; safe to call from several threads.
const ModuleMatrix& functionModules(int version);

// A symbol of version 1..40 with its finder, separator, timing and alignment patterns and
// its version information drawn, and everything else (data area, format information and
// the dark module) light. Built once per version and kept; safe to call from several threads.
const PackedModules& functionPatterns(int version);

// The centre coordinates of the alignment patterns on either axis, ascending.
std::vector<int> alignmentPatternCentres(int version);

}  // namespace qm73
