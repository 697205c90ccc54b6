/*
 * Packs the planned segments into one bit stream and fills it up to the symbol's data capacity.
 * Each segment passes through the writer as mode indicator, character count and packed characters;
 * terminator, zero fill and pad bytes follow. Characters are not validated here, so the plan must
 * give each segment a mode that can encode them.
 */
#include "qr/data_codewords.h"

#include <algorithm>
#include <cstddef>

namespace qm73 {
namespace {

// Appends bit fields most significant bit first, a whole byte at a time where it can.
class BitWriter {
 public:
  explicit BitWriter(std::size_t capacityBytes) { bytes_.reserve(capacityBytes); }

  // The low width (0..24) bits of value.
  void append(std::uint32_t value, int width) {
    // Bits already written out remain above pendingBits_; the cast to a byte drops them. At most 7
    // bits wait between calls, so with 24 new ones the 64-bit buffer has ample room.
    pending_ = pending_ << width | (value & ((std::uint32_t{1} << width) - 1));
    pendingBits_ += width;
    while (pendingBits_ >= 8) {
      pendingBits_ -= 8;
      bytes_.push_back(static_cast<std::uint8_t>(pending_ >> pendingBits_));
    }
  }

  long long bitLength() const { return static_cast<long long>(bytes_.size()) * 8 + pendingBits_; }

  // Zero bits up to the byte boundary.
  void finishByte() {
    if (pendingBits_ > 0) append(0, 8 - pendingBits_);
  }

  // Returns whole bytes only, so finishByte must come first or the pending bits are lost.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }
  // Bypasses pending_, so the order is right only on a byte boundary.
  void appendByte(std::uint8_t byte) { bytes_.push_back(byte); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t pending_ = 0;
  int pendingBits_ = 0;
};

int digitValue(char c) { return c - '0'; }

// Values run from 0 to 44, ending with 36 for the space up to 44 for the colon; c must be one of
// these 45 characters.
int alphanumericValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  constexpr std::string_view kSymbols = " $%*+-./:";
  return 36 + static_cast<int>(kSymbols.find(c));
}

// Groups of three digits take 10 bits, a remaining pair 7 and a single digit 4: "12345" becomes
// 123 in 10 bits and 45 in 7.
void appendNumeric(BitWriter& out, std::string_view digits) {
  std::size_t i = 0;
  for (; i + 3 <= digits.size(); i += 3)
    out.append(static_cast<std::uint32_t>(digitValue(digits[i]) * 100 + digitValue(digits[i + 1]) * 10 +
                                          digitValue(digits[i + 2])),
               10);
  if (digits.size() - i == 2)
    out.append(static_cast<std::uint32_t>(digitValue(digits[i]) * 10 + digitValue(digits[i + 1])), 7);
  if (digits.size() - i == 1) out.append(static_cast<std::uint32_t>(digitValue(digits[i])), 4);
}

// A pair is a two-digit number in base 45, at most 44 * 45 + 44 = 2024, which fits 11 bits. "AB"
// gives 10 * 45 + 11 = 461.
void appendAlphanumeric(BitWriter& out, std::string_view chars) {
  std::size_t i = 0;
  for (; i + 2 <= chars.size(); i += 2)
    out.append(static_cast<std::uint32_t>(alphanumericValue(chars[i]) * 45 + alphanumericValue(chars[i + 1])), 11);
  if (i < chars.size()) out.append(static_cast<std::uint32_t>(alphanumericValue(chars[i])), 6);
}

void appendBytes(BitWriter& out, std::string_view bytes) {
  for (const char c : bytes) out.append(static_cast<unsigned char>(c), 8);
}

std::uint32_t modeIndicator(SegmentMode mode) {
  switch (mode) {
    case SegmentMode::numeric:
      return 0b0001;
    case SegmentMode::alphanumeric:
      return 0b0010;
    case SegmentMode::byte:
      return 0b0100;
  }
  return 0;
}

void appendSegment(BitWriter& out, std::string_view part, SegmentMode mode, VersionRange range) {
  out.append(modeIndicator(mode), 4);
  // The width of the count depends on the version range, so range must be the one the plan was
  // made for.
  out.append(static_cast<std::uint32_t>(part.size()), characterCountBits(mode, range));
  switch (mode) {
    case SegmentMode::numeric:
      appendNumeric(out, part);
      break;
    case SegmentMode::alphanumeric:
      appendAlphanumeric(out, part);
      break;
    case SegmentMode::byte:
      appendBytes(out, part);
      break;
  }
}

}  // namespace

std::vector<std::uint8_t> dataCodewords(std::string_view text, const SegmentPlan& plan, VersionRange range,
                                        int dataCodewords) {
  const auto capacityBits = static_cast<long long>(dataCodewords) * 8;
  BitWriter out(static_cast<std::size_t>(dataCodewords));
  for (const auto& segment : plan.segments)
    appendSegment(out, text.substr(segment.begin, segment.end - segment.begin), segment.mode, range);
  // Shortened when fewer than four bits remain: 150 bits used of 152 leave room for two zeros, and
  // a full stream gets none.
  out.append(0, static_cast<int>(std::min<long long>(4, capacityBits - out.bitLength())));  // terminator
  out.finishByte();
  // The XOR turns 0xEC into 0x11 and back.
  for (std::uint8_t pad = 0xEC; out.bitLength() < capacityBits; pad ^= 0xEC ^ 0x11) out.appendByte(pad);
  return out.take();
}

}  // namespace qm73
