#include "qr/segmentation.h"

#include <limits>

namespace qm73 {
namespace {

enum class CharClass { digit, alphanumeric, other };

struct Run {
  CharClass kind;
  std::size_t begin;
  std::size_t end;
  long long length() const { return static_cast<long long>(end - begin); }
};

constexpr std::array<CharClass, 256> kClassOfByte = [] {
  std::array<CharClass, 256> classes{};
  classes.fill(CharClass::other);  // every byte of a multi-byte UTF-8 character stays here
  for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = CharClass::digit;
  for (char c = 'A'; c <= 'Z'; ++c) classes[static_cast<unsigned char>(c)] = CharClass::alphanumeric;
  for (const char c : std::string_view(" $%*+-./:")) classes[static_cast<unsigned char>(c)] = CharClass::alphanumeric;
  return classes;
}();

CharClass classify(char c) { return kClassOfByte[static_cast<unsigned char>(c)]; }

std::vector<Run> splitRuns(std::string_view text) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto kind = classify(text[i]);
    if (runs.empty() || runs.back().kind != kind) runs.push_back({kind, i, i});
    runs.back().end = i + 1;
  }
  return runs;
}

// The mode of the segment that is still open before a run. Alphanumeric data is counted
// in pairs, so its open segment also remembers whether it holds an odd character.
enum Open { kNone, kNumeric, kAlnumEven, kAlnumOdd, kByte, kOpenStates };

constexpr std::array kModesByCompactness{SegmentMode::numeric, SegmentMode::alphanumeric, SegmentMode::byte};

bool allowed(SegmentMode mode, CharClass kind) {
  switch (mode) {
    case SegmentMode::numeric:
      return kind == CharClass::digit;
    case SegmentMode::alphanumeric:
      return kind != CharClass::other;
    case SegmentMode::byte:
      return true;
  }
  return false;
}

long long numericBits(long long digits) {
  constexpr std::array<long long, 3> remainderBits{0, 4, 7};
  return 10 * (digits / 3) + remainderBits[static_cast<std::size_t>(digits % 3)];
}

long long alphanumericBits(long long chars) { return 11 * (chars / 2) + 6 * (chars % 2); }

struct Step {
  long long bits;
  Open next;
};

// Bits that encoding run in mode adds after the open segment, and the segment then open.
Step step(Open open, SegmentMode mode, const Run& run, VersionRange range) {
  const long long n = run.length();
  const long long header = 4 + characterCountBits(mode, range);
  switch (mode) {
    case SegmentMode::numeric:
      return {header + numericBits(n), kNumeric};
    case SegmentMode::alphanumeric: {
      const bool odd = open == kAlnumOdd;
      const bool continues = open == kAlnumEven || odd;
      // An odd character left open pairs with the run's first: 11 bits for the pair
      // instead of 6, so 5 more.
      const long long bits =
          continues ? (odd ? 5 + alphanumericBits(n - 1) : alphanumericBits(n)) : header + alphanumericBits(n);
      const bool oddAfter = ((continues && odd ? 1 : 0) + n) % 2 == 1;
      return {bits, oddAfter ? kAlnumOdd : kAlnumEven};
    }
    case SegmentMode::byte:
      return {(open == kByte ? 0 : header) + 8 * n, kByte};
  }
  return {0, open};
}

SegmentMode modeOf(Open open) {
  switch (open) {
    case kNumeric:
      return SegmentMode::numeric;
    case kByte:
      return SegmentMode::byte;
    default:
      return SegmentMode::alphanumeric;
  }
}

}  // namespace

int characterCountBits(SegmentMode mode, VersionRange range) {
  const std::size_t span = range.first >= 27 ? 2 : range.first >= 10 ? 1 : 0;
  constexpr std::array<std::array<int, 3>, 3> widths{{{10, 12, 14}, {9, 11, 13}, {8, 16, 16}}};
  return widths[static_cast<std::size_t>(mode)][span];
}

SegmentPlan planSegments(std::string_view text, VersionRange range) {
  const auto runs = splitRuns(text);
  // fewest[i][open]: the fewest bits for runs i.. when the segment open before run i is open.
  std::vector<std::array<long long, kOpenStates>> fewest(runs.size() + 1);
  fewest[runs.size()].fill(0);
  for (std::size_t i = runs.size(); i-- > 0;) {
    for (int open = 0; open < kOpenStates; ++open) {
      long long best = std::numeric_limits<long long>::max();
      for (const auto mode : kModesByCompactness) {
        if (!allowed(mode, runs[i].kind)) continue;
        const auto s = step(static_cast<Open>(open), mode, runs[i], range);
        best = std::min(best, s.bits + fewest[i + 1][s.next]);
      }
      fewest[i][static_cast<std::size_t>(open)] = best;
    }
  }

  // Walk forward, giving each run the most compact mode that stays on a shortest stream.
  SegmentPlan plan;
  plan.bitLength = runs.empty() ? 0 : fewest[0][kNone];
  Open open = kNone;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    for (const auto mode : kModesByCompactness) {
      if (!allowed(mode, runs[i].kind)) continue;
      const auto s = step(open, mode, runs[i], range);
      if (s.bits + fewest[i + 1][s.next] != fewest[i][open]) continue;
      const bool joins = open != kNone && open != kNumeric && modeOf(open) == mode;
      if (joins)
        plan.segments.back().end = runs[i].end;
      else
        plan.segments.push_back({mode, runs[i].begin, runs[i].end});
      open = s.next;
      break;
    }
  }
  return plan;
}

}  // namespace qm73
