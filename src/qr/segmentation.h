#pragma once
// How a payload text is cut into QR segments: the shortest bit stream the rendering rule
// allows, for one span of versions at a time.
//
// The text is split into maximal runs of digits, of the other alphanumeric-mode characters
// and of everything else. A digit run may go numeric, alphanumeric or byte; an
// alphanumeric run alphanumeric or byte; any other run byte, as its UTF-8 bytes. Adjacent
// runs given the same mode form one segment. Kanji mode and ECI headers are never used.
//
// Tie-break: when several choices give the same shortest stream, the earliest run that
// differs takes the more compact mode (numeric before alphanumeric before byte).

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qm73 {

enum class SegmentMode { numeric, alphanumeric, byte };

// Versions whose character-count fields have the same widths: 1-9, 10-26 and 27-40.
struct VersionRange {
  int first;
  int last;
};
inline constexpr std::array<VersionRange, 3> kVersionRanges{{{1, 9}, {10, 26}, {27, 40}}};

// One segment over the bytes [begin, end) of the text.
struct PlannedSegment {
  SegmentMode mode;
  std::size_t begin;
  std::size_t end;

  friend bool operator==(const PlannedSegment&, const PlannedSegment&) = default;
};

struct SegmentPlan {
  std::vector<PlannedSegment> segments;
  long long bitLength = 0;  // mode indicators, count fields and data, before the terminator
};

// Width in bits of the character-count field of mode within range.
int characterCountBits(SegmentMode mode, VersionRange range);

// The shortest segmentation of text for symbols of range. An empty text gives no segments.
// A segment may hold more characters than its count field can express (only possible for
// texts near the limit of the range); the symbol builder then passes over the whole range.
SegmentPlan planSegments(std::string_view text, VersionRange range);

}  // namespace qm73
