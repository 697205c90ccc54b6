/*
 * Holds two constant lists: the entries of the wheel table with their line counts, and the smaller
 * designs that two of those entries are put together from. An entry reads line size, pool size,
 * {numbers drawn in the pool, numbers some line must then match}, line count. Both lists are fixed
 * at compile time and handed out as read-only views by the two functions at the end. The order of
 * the first list matters to code that builds pools by comparing each entry with the last pool
 * opened.
 */
#include "target_counts.h"

#include <array>

namespace qm73::wheelgen {
namespace {

// Entries with the same line size and pool size stand together, because appendEntry opens a new
// pool whenever either changes; an entry placed elsewhere would open its pool twice. In pool 7 a
// line of 6 leaves out one number, so 5 lines leaving out 5 different numbers meet {4, 4}: 4 drawn
// numbers cannot include all 5, and some line holds the whole draw. In pool 8, 4 lines leaving out
// 4 disjoint pairs meet {6, 5}: an undrawn number lies in one of the pairs, so that line misses at
// most 1 of the 6 drawn.
constexpr std::array kTargets = {
    TargetEntry{6, 7, {3, 3}, 4},     TargetEntry{6, 7, {4, 4}, 5},     TargetEntry{6, 7, {5, 5}, 6},
    TargetEntry{6, 7, {7, 5}, 1},     TargetEntry{6, 8, {3, 3}, 4},     TargetEntry{6, 8, {4, 4}, 7},
    TargetEntry{6, 8, {5, 4}, 3},     TargetEntry{6, 8, {5, 5}, 12},    TargetEntry{6, 8, {6, 4}, 1},
    TargetEntry{6, 8, {6, 5}, 4},     TargetEntry{6, 8, {7, 5}, 1},     TargetEntry{6, 9, {3, 3}, 7},
    TargetEntry{6, 9, {4, 4}, 12},    TargetEntry{6, 9, {5, 4}, 3},     TargetEntry{6, 9, {5, 5}, 30},
    TargetEntry{6, 9, {6, 4}, 3},     TargetEntry{6, 9, {6, 5}, 7},     TargetEntry{6, 9, {7, 5}, 3},
    TargetEntry{6, 9, {7, 6}, 12},    TargetEntry{6, 10, {3, 3}, 10},   TargetEntry{6, 10, {4, 4}, 20},
    TargetEntry{6, 10, {5, 4}, 7},    TargetEntry{6, 10, {5, 5}, 50},   TargetEntry{6, 10, {6, 4}, 3},
    TargetEntry{6, 10, {6, 5}, 14},   TargetEntry{6, 10, {7, 5}, 4},    TargetEntry{6, 10, {7, 6}, 30},
    TargetEntry{6, 11, {3, 3}, 11},   TargetEntry{6, 11, {4, 4}, 32},   TargetEntry{6, 11, {5, 4}, 10},
    TargetEntry{6, 11, {5, 5}, 100},  TargetEntry{6, 11, {6, 4}, 5},    TargetEntry{6, 11, {6, 5}, 22},
    TargetEntry{6, 11, {7, 5}, 9},    TargetEntry{6, 11, {7, 6}, 66},   TargetEntry{6, 12, {3, 3}, 15},
    TargetEntry{6, 12, {4, 4}, 41},   TargetEntry{6, 12, {5, 4}, 14},   TargetEntry{6, 12, {5, 5}, 132},
    TargetEntry{6, 12, {6, 4}, 6},    TargetEntry{6, 12, {6, 5}, 38},   TargetEntry{6, 12, {7, 5}, 14},
    TargetEntry{6, 12, {7, 6}, 132},  TargetEntry{6, 13, {3, 3}, 21},   TargetEntry{6, 13, {4, 4}, 66},
    TargetEntry{6, 13, {5, 4}, 21},   TargetEntry{6, 13, {5, 5}, 245},  TargetEntry{6, 13, {6, 4}, 10},
    TargetEntry{6, 13, {6, 5}, 61},   TargetEntry{6, 13, {7, 5}, 24},   TargetEntry{6, 13, {7, 6}, 264},
    TargetEntry{6, 14, {3, 3}, 25},   TargetEntry{6, 14, {4, 4}, 80},   TargetEntry{6, 14, {5, 4}, 29},
    TargetEntry{6, 14, {5, 5}, 371},  TargetEntry{6, 14, {6, 4}, 14},   TargetEntry{6, 14, {6, 5}, 98},
    TargetEntry{6, 14, {7, 5}, 40},   TargetEntry{6, 14, {7, 6}, 471},  TargetEntry{6, 15, {3, 3}, 31},
    TargetEntry{6, 15, {4, 4}, 117},  TargetEntry{6, 15, {5, 4}, 40},   TargetEntry{6, 15, {5, 5}, 579},
    TargetEntry{6, 15, {6, 4}, 19},   TargetEntry{6, 15, {6, 5}, 142},  TargetEntry{6, 15, {7, 5}, 63},
    TargetEntry{6, 15, {7, 6}, 789},  TargetEntry{6, 16, {3, 3}, 38},   TargetEntry{6, 16, {4, 4}, 152},
    TargetEntry{6, 16, {5, 4}, 52},   TargetEntry{6, 16, {5, 5}, 808},  TargetEntry{6, 16, {6, 4}, 25},
    TargetEntry{6, 16, {6, 5}, 224},  TargetEntry{6, 16, {7, 5}, 85},   TargetEntry{6, 16, {7, 6}, 1264},
    TargetEntry{6, 17, {3, 3}, 44},   TargetEntry{6, 17, {4, 4}, 188},  TargetEntry{6, 17, {5, 4}, 66},
    TargetEntry{6, 17, {5, 5}, 1213}, TargetEntry{6, 17, {6, 4}, 33},   TargetEntry{6, 17, {6, 5}, 334},
    TargetEntry{6, 17, {7, 5}, 135},  TargetEntry{6, 17, {7, 6}, 1954}, TargetEntry{6, 18, {3, 3}, 48},
    TargetEntry{6, 18, {4, 4}, 236},  TargetEntry{6, 18, {5, 4}, 81},   TargetEntry{6, 18, {5, 5}, 1547},
    TargetEntry{6, 18, {6, 4}, 42},   TargetEntry{6, 18, {6, 5}, 484},  TargetEntry{6, 18, {7, 5}, 198},
    TargetEntry{6, 18, {7, 6}, 2931}, TargetEntry{6, 19, {3, 3}, 60},   TargetEntry{6, 19, {4, 4}, 325},
    TargetEntry{6, 19, {5, 4}, 115},  TargetEntry{6, 19, {6, 4}, 54},   TargetEntry{6, 19, {6, 5}, 684},
    TargetEntry{6, 19, {7, 5}, 284},  TargetEntry{6, 20, {3, 3}, 71},   TargetEntry{6, 20, {4, 4}, 400},
    TargetEntry{6, 20, {5, 4}, 142},  TargetEntry{6, 20, {6, 4}, 66},   TargetEntry{6, 20, {6, 5}, 845},
    TargetEntry{6, 20, {7, 5}, 386},  TargetEntry{6, 21, {4, 4}, 496},  TargetEntry{6, 22, {4, 4}, 580},
    TargetEntry{6, 23, {4, 4}, 720},  TargetEntry{6, 24, {4, 4}, 784},  TargetEntry{6, 25, {4, 4}, 992},
    TargetEntry{6, 49, {6, 3}, 163},  TargetEntry{5, 6, {3, 3}, 4},     TargetEntry{5, 6, {4, 4}, 5},
    TargetEntry{5, 7, {3, 3}, 5},     TargetEntry{5, 7, {4, 3}, 3},     TargetEntry{5, 7, {4, 4}, 9},
    TargetEntry{5, 7, {5, 4}, 3},     TargetEntry{5, 8, {3, 3}, 8},     TargetEntry{5, 8, {4, 3}, 3},
    TargetEntry{5, 8, {4, 4}, 20},    TargetEntry{5, 8, {5, 4}, 5},     TargetEntry{5, 9, {3, 3}, 12},
    TargetEntry{5, 9, {4, 3}, 5},     TargetEntry{5, 9, {4, 4}, 30},    TargetEntry{5, 9, {5, 4}, 9},
    TargetEntry{5, 10, {3, 3}, 17},   TargetEntry{5, 10, {4, 3}, 7},    TargetEntry{5, 10, {4, 4}, 51},
    TargetEntry{5, 10, {5, 3}, 2},    TargetEntry{5, 10, {5, 4}, 14},   TargetEntry{5, 11, {3, 3}, 20},
    TargetEntry{5, 11, {4, 3}, 9},    TargetEntry{5, 11, {4, 4}, 66},   TargetEntry{5, 11, {5, 3}, 5},
    TargetEntry{5, 11, {5, 4}, 22},   TargetEntry{5, 12, {3, 3}, 29},   TargetEntry{5, 12, {4, 3}, 12},
    TargetEntry{5, 12, {4, 4}, 113},  TargetEntry{5, 12, {5, 3}, 6},    TargetEntry{5, 12, {5, 4}, 35},
    TargetEntry{5, 13, {3, 3}, 34},   TargetEntry{5, 13, {4, 3}, 16},   TargetEntry{5, 13, {4, 4}, 157},
    TargetEntry{5, 13, {5, 3}, 8},    TargetEntry{5, 13, {5, 4}, 48},   TargetEntry{5, 14, {3, 3}, 43},
    TargetEntry{5, 14, {4, 3}, 19},   TargetEntry{5, 14, {4, 4}, 230},  TargetEntry{5, 14, {5, 3}, 10},
    TargetEntry{5, 14, {5, 4}, 69},   TargetEntry{5, 15, {3, 3}, 55},   TargetEntry{5, 15, {4, 3}, 24},
    TargetEntry{5, 15, {4, 4}, 295},  TargetEntry{5, 15, {5, 3}, 13},   TargetEntry{5, 15, {5, 4}, 95},
    TargetEntry{5, 16, {3, 3}, 65},   TargetEntry{5, 16, {4, 3}, 31},   TargetEntry{5, 16, {4, 4}, 405},
    TargetEntry{5, 16, {5, 3}, 14},   TargetEntry{5, 16, {5, 4}, 132},  TargetEntry{5, 17, {3, 3}, 68},
    TargetEntry{5, 17, {4, 3}, 37},   TargetEntry{5, 17, {4, 4}, 491},  TargetEntry{5, 17, {5, 3}, 18},
    TargetEntry{5, 17, {5, 4}, 176},  TargetEntry{5, 18, {3, 3}, 94},   TargetEntry{5, 18, {4, 3}, 43},
    TargetEntry{5, 18, {4, 4}, 664},  TargetEntry{5, 18, {5, 3}, 22},   TargetEntry{5, 18, {5, 4}, 214},
    TargetEntry{5, 19, {3, 3}, 108},  TargetEntry{5, 19, {4, 3}, 52},   TargetEntry{5, 19, {4, 4}, 846},
    TargetEntry{5, 19, {5, 3}, 26},   TargetEntry{5, 19, {5, 4}, 284},  TargetEntry{5, 20, {3, 3}, 133},
    TargetEntry{5, 20, {4, 3}, 61},   TargetEntry{5, 20, {4, 4}, 1083}, TargetEntry{5, 20, {5, 3}, 32},
    TargetEntry{5, 20, {5, 4}, 356},  TargetEntry{5, 39, {5, 3}, 240},
};

// Each part covers one side of a pool split in two. 49 is 22 + 27: of 6 drawn, either 3 or more
// fall in the 22, where S(3,6,22) has a line through any triple, or at least 4 fall in the 27,
// where {4, 3} gives 3 matched. 39 is 17 + 22: of 5 drawn, 3 or more fall on one side, and both
// sides have a {3, 3} design. The sums, 163 and 240, are the counts of those two entries in
// kTargets, so the numbers must change together.
constexpr std::array kParts = {
    TargetEntry{6, 27, {4, 3}, 86},   // with S(3,6,22): "6,49" / "6,3" at 77 + 86 lines
    TargetEntry{5, 22, {3, 3}, 172},  // with "5,17" / "3,3": "5,39" / "5,3" at 68 + 172 lines
};

}  // namespace

// The array has static storage, so the view stays valid for the whole run and callers need not
// copy it.
std::span<const TargetEntry> targetEntries() { return kTargets; }
// Kept apart from the targets because neither part is a table entry itself; the "5,17" / "3,3"
// half is one, with its 68 lines, and so is not repeated here.
std::span<const TargetEntry> partEntries() { return kParts; }

}  // namespace qm73::wheelgen
