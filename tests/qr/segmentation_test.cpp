/*
 * Checks the segment planner in three ways: hand-worked cases, an exhaustive search over short
 * random texts, and the bit totals of the QR library. The search splits a text into runs of one
 * character class, tries the modes for each run and prices the merged segments. Both the total
 * bits and the exact segments must match, so the planner's choice among equally short plans is
 * tested too.
 */
#include "qr/segmentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "qr_test_support.h"

namespace qm73 {
namespace {

using Mode = SegmentMode;

std::string describe(const std::vector<PlannedSegment>& segments) {
  std::string text;
  for (const auto& s : segments)
    text += "[" + std::string("NAB").substr(static_cast<std::size_t>(s.mode), 1) + " " + std::to_string(s.begin) + "," +
            std::to_string(s.end) + ")";
  return text;
}

// Cases worked by hand. Range 1-9 has count fields of 10/9/8 bits (numeric/alnum/byte),
// range 10-26 of 12/11/16.
TEST(Segmentation, TellingCases) {
  struct Case {
    const char* why;
    std::string text;
    VersionRange range;
    std::vector<PlannedSegment> expected;
    long long bits;
  };
  // Offsets count bytes, not characters: 彩A瑤 is 3 + 1 + 3 = 7 bytes. Kept whole it costs 68 bits;
  // split around the A it would cost 36 + 19 + 36 = 91.
  const Case cases[] = {
      {"digits only", "0123456789", kVersionRanges[0], {{Mode::numeric, 0, 10}}, 4 + 10 + 34},
      {"a short digit run stays inside alphanumeric: 96 bits against 113 split",
       "HELLO12345WORLD",
       kVersionRanges[0],
       {{Mode::alphanumeric, 0, 15}},
       4 + 9 + 83},
      {"a long digit run goes numeric: 129 bits against 145 unsplit",
       "AB" + std::string(20, '7') + "CD",
       kVersionRanges[0],
       {{Mode::alphanumeric, 0, 2}, {Mode::numeric, 2, 22}, {Mode::alphanumeric, 22, 24}},
       24 + 81 + 24},
      {"digits between lower-case letters split off at versions 1-9: 74 bits against 76",
       "a123456b",
       kVersionRanges[0],
       {{Mode::byte, 0, 1}, {Mode::numeric, 1, 7}, {Mode::byte, 7, 8}},
       20 + 34 + 20},
      {"the same text stays one byte segment from version 10, where byte counts take 16 bits: 84 "
       "against 92",
       "a123456b",
       kVersionRanges[1],
       {{Mode::byte, 0, 8}},
       4 + 16 + 64},
      {"UTF-8 characters are bytes; the alphanumeric run between them is cheaper as bytes",
       "彩A瑤",
       kVersionRanges[0],
       {{Mode::byte, 0, 7}},
       4 + 8 + 56},
      {"the empty text has no segments", "", kVersionRanges[0], {}, 0},
  };
  for (const auto& c : cases) {
    const auto plan = planSegments(c.text, c.range);
    EXPECT_EQ(plan.segments, c.expected) << c.why << ": got " << describe(plan.segments);
    EXPECT_EQ(plan.bitLength, c.bits) << c.why;
  }
}

// An independent planner: tries every assignment of modes to runs, merges equal neighbours,
// counts the bits of whole segments, and keeps the shortest, the earliest runs taking the
// more compact modes on a tie.
struct Reference {
  std::vector<PlannedSegment> segments;
  // Starts at the maximum so that the first valid assignment is taken; all runs as bytes is valid
  // for any text, so one is found.
  long long bits = std::numeric_limits<long long>::max();
};

// The class is also the number of the most compact mode that can hold the character, which lets
// referencePlan compare modes with classes directly. The bytes of a UTF-8 multibyte character all
// fall into class 2.
int charClass(char c) {
  if (c >= '0' && c <= '9') return 0;
  if (std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:").find(c) != std::string_view::npos) return 1;
  return 2;
}

long long segmentBits(Mode mode, long long n, VersionRange range) {
  const long long header = 4 + characterCountBits(mode, range);
  switch (mode) {
    case Mode::numeric:
      // Three digits take 10 bits, a leftover digit 4 and two leftover digits 7. Twenty digits at
      // versions 1-9 cost 14 + 60 + 7 = 81.
      return header + 10 * (n / 3) + (n % 3 == 0 ? 0 : n % 3 == 1 ? 4 : 7);
    case Mode::alphanumeric:
      return header + 11 * (n / 2) + 6 * (n % 2);
    case Mode::byte:
      return header + 8 * n;
  }
  return 0;
}

Reference referencePlan(const std::string& text, VersionRange range) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A new run opens when the class changes; the next line then extends the current run's
    // exclusive end over this character.
    if (runs.empty() || charClass(text[i]) != charClass(text[runs.back().first])) runs.push_back({i, i});
    runs.back().second = i + 1;
  }
  Reference best;
  // An empty text has no runs, so the loop passes once with no segments and 0 bits, then stops.
  std::vector<int> modes(runs.size(), 0);
  while (true) {
    bool valid = true;
    // A run may move to a wider mode but not a narrower one: digits fit all three modes,
    // lower-case letters only bytes.
    for (std::size_t i = 0; i < runs.size(); ++i) valid = valid && modes[i] >= charClass(text[runs[i].first]);
    if (valid) {
      std::vector<PlannedSegment> segments;
      for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto mode = static_cast<Mode>(modes[i]);
        // Neighbours in the same mode share one segment and so pay for one header. Leaving them
        // apart would overstate the cost of joining runs.
        if (!segments.empty() && segments.back().mode == mode)
          segments.back().end = runs[i].second;
        else
          segments.push_back({mode, runs[i].first, runs[i].second});
      }
      long long bits = 0;
      for (const auto& s : segments) bits += segmentBits(s.mode, static_cast<long long>(s.end - s.begin), range);
      // Assignments are visited in lexicographic order, so the first shortest one wins ties.
      if (bits < best.bits) best = {segments, bits};
    }
    // Counts up in base 3 with the last run as the lowest digit: modes 0, 2, 2 are followed by 1,
    // 0, 0. When all are 2, i reaches 0 and the search ends.
    std::size_t i = runs.size();
    while (i > 0 && modes[i - 1] == 2) modes[--i] = 0;
    if (i == 0) break;
    ++modes[i - 1];
  }
  return best;
}

TEST(Segmentation, MatchesExhaustiveSearchOnRandomRunSequences) {
  // Digit runs, other alphanumeric runs, and runs of one- and three-byte other characters.
  const std::string_view alphabets[] = {"0123456789", "ABCXYZ $%*+-./:"};
  // The standard fixes this generator's output for a given seed, and plain remainders are used on
  // it, so a failing trial can be repeated.
  std::mt19937 generator(20261217);
  for (int trial = 0; trial < 400; ++trial) {
    std::string text;
    // At most seven runs keep the search to 3^7 = 2187 assignments for each text and range.
    const int runCount = 1 + static_cast<int>(generator() % 7);
    int previous = -1;
    for (int r = 0; r < runCount; ++r) {
      int kind = static_cast<int>(generator() % 3);
      // Two neighbouring runs of one kind would merge into a single run, so a repeat moves on to
      // the next kind.
      if (kind == previous) kind = (kind + 1) % 3;
      previous = kind;
      const auto length = 1 + generator() % 14;
      for (unsigned k = 0; k < length; ++k) {
        if (kind == 2)
          text += k % 2 == 0 ? "彩" : "z";
        else
          text += alphabets[kind][generator() % alphabets[kind].size()];
      }
    }
    // The same text is planned for each range because wider count fields make extra segments
    // dearer and can change the best split.
    for (const auto range : kVersionRanges) {
      const auto expected = referencePlan(text, range);
      const auto plan = planSegments(text, range);
      EXPECT_EQ(plan.bitLength, expected.bits) << text << " in versions " << range.first << "-" << range.last;
      EXPECT_EQ(plan.segments, expected.segments)
          << text << " in versions " << range.first << "-" << range.last << ": got " << describe(plan.segments)
          << ", expected " << describe(expected.segments);
    }
  }
}

TEST(Segmentation, LibrarySegmentsCarryThePlannedBits) {
  const std::string text = "QM73:649;20261217;abcDEF+/0123456789==彩";
  for (const auto range : kVersionRanges) {
    const auto plan = planSegments(text, range);
    const auto segments = testing::librarySegments(text, plan);
    ASSERT_EQ(segments.size(), plan.segments.size());
    // Count field widths are constant within a range, so its first version stands for the rest.
    // The library adds up the headers itself, which checks the planned total without using
    // segmentBits.
    EXPECT_EQ(qrcodegen::QrSegment::getTotalBits(segments, range.first), plan.bitLength)
        << "versions " << range.first << "-" << range.last;
  }
}

}  // namespace
}  // namespace qm73
