#include "qr/qr_symbol.h"

#include <gtest/gtest.h>

#include "qr/error_correction_layout.h"
#include "qr/mask_choice.h"
#include "qr/mask_patterns.h"
#include "qr/penalty.h"
#include "qr/qr_raster.h"
#include "qr/segmentation.h"
#include "qr_test_support.h"
#include "reference_penalty.h"

namespace qm73 {
namespace {

using testing::decodeQr;
using testing::libraryModules;
using testing::librarySymbol;
using testing::patternText;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

VersionRange rangeOf(int version) {
  for (const auto range : kVersionRanges)
    if (version <= range.last) return range;
  return kVersionRanges.back();
}

struct TextCase {
  const char* name;
  std::string text;
};

std::vector<TextCase> roundTripCases() {
  return {
      {"numeric", std::string(kDigits)},
      {"numeric, fills version 1", patternText(kDigits, 41, 1)},
      {"numeric, long", patternText(kDigits, 1500, 2)},
      {"alphanumeric", "QM73 649 $%*+-./:"},
      {"alphanumeric, long", patternText(kAlphanumeric, 900, 3)},
      {"byte", "hello, world; lower case"},
      {"byte, base64-like", patternText(kBase64, 600, 4)},
      {"UTF-8", "彩瑤星列印威力彩 第二區: 04"},
      {"mixed modes", "649;20261217;" + patternText(kDigits, 40, 5) + ";ABCD-EFGH;" + patternText(kBase64, 80, 6)},
      {"version 40, bytes", patternText(kBase64, 2953, 7)},
      {"version 40, digits", patternText(kDigits, 7089, 8)},
  };
}

// Large versions have under two pixels to a module on the 275 x 275 surface, where the
// decoder stops finding them; the module matrix drawn 3 pixels to a module is read at
// every version.
constexpr int kLargestVersionReadAt275 = 23;

TEST(QrSymbol, DecodesBackToTheText) {
  for (const auto& c : roundTripCases()) {
    const auto symbol = encodeQrSymbol(c.text);
    ASSERT_TRUE(symbol.has_value()) << c.name;
    const auto drawn = testing::drawModules(symbol->modules, 3);
    EXPECT_EQ(decodeQr(drawn.pixels.data(), drawn.side, drawn.side), c.text) << c.name << ", modules drawn";
    if (symbol->version <= kLargestVersionReadAt275) {
      const auto raster = rasterizeQrSymbol(*symbol);
      EXPECT_EQ(decodeQr(raster.pixels.data(), raster.width, raster.height), c.text)
          << c.name << ", 275 px surface, version " << symbol->version;
    }
  }
}

TEST(QrSymbol, SmallestVersionAtLevelL) {
  struct Case {
    const char* name;
    std::string text;
    int version;
  };
  const Case cases[] = {
      {"41 digits fill version 1", std::string(41, '1'), 1},
      {"42 digits need version 2", std::string(42, '1'), 2},
      {"25 alphanumerics fill version 1", std::string(25, 'A'), 1},
      {"26 alphanumerics need version 2", std::string(26, 'A'), 2},
      {"17 bytes fill version 1", std::string(17, 'a'), 1},
      {"18 bytes need version 2", std::string(18, 'a'), 2},
      {"7089 digits fill version 40", std::string(7089, '1'), 40},
      {"4296 alphanumerics fill version 40", std::string(4296, 'A'), 40},
      {"2953 bytes fill version 40", std::string(2953, 'a'), 40},
  };
  for (const auto& c : cases) {
    const auto symbol = encodeQrSymbol(c.text);
    ASSERT_TRUE(symbol.has_value()) << c.name;
    EXPECT_EQ(symbol->version, c.version) << c.name;
    EXPECT_EQ(symbol->modules.size, symbolSize(c.version)) << c.name;
  }
  // Across the version ranges, single-mode texts must land where the library's own
  // encoder puts them.
  for (std::size_t length = 200; length <= 2900; length += 150) {
    const auto text = patternText(kBase64, length, static_cast<unsigned>(length));
    const auto symbol = encodeQrSymbol(text);
    ASSERT_TRUE(symbol.has_value()) << length;
    EXPECT_EQ(symbol->version, qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::LOW).getVersion())
        << length << " bytes";
  }
}

TEST(QrSymbol, TextsThatCannotBeEncoded) {
  struct Case {
    const char* name;
    std::string text;
    QrEncodeError error;
  };
  const Case cases[] = {
      {"empty", "", QrEncodeError::emptyText},
      {"7090 digits", std::string(7090, '1'), QrEncodeError::tooLong},
      {"4297 alphanumerics", std::string(4297, 'A'), QrEncodeError::tooLong},
      {"2954 bytes", std::string(2954, 'a'), QrEncodeError::tooLong},
      {"far too long", std::string(100000, 'a'), QrEncodeError::tooLong},
  };
  for (const auto& c : cases) {
    const auto symbol = encodeQrSymbol(c.text);
    ASSERT_FALSE(symbol.has_value()) << c.name;
    EXPECT_EQ(symbol.error(), c.error) << c.name;
  }
}

// Our encoder against the library's at every version, given the same segments, version
// and mask: codewords, error correction blocks, interleaving, placement, function patterns,
// version and format information must all agree module for module. The lower-case texts
// fill each version's byte capacity exactly; the mixed ones use every mode.
TEST(QrSymbol, SameModulesAsTheLibraryAtEveryVersion) {
  constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
  for (int version = 1; version <= 40; ++version) {
    const auto bytesHeld =
        static_cast<std::size_t>(levelLBlockLayout(version).dataCodewords() - (version < 10 ? 2 : 3));
    const auto seed = static_cast<unsigned>(version);
    const auto mixed = patternText(kDigits, bytesHeld / 3, seed) + patternText(kAlphanumeric, bytesHeld / 4, seed) +
                       patternText(kBase64, bytesHeld / 4, seed) + "彩";
    for (const auto& text : {patternText(kLowerCase, bytesHeld, seed), mixed}) {
      const auto symbol = encodeQrSymbol(text);
      ASSERT_TRUE(symbol.has_value()) << text.size() << " bytes";
      if (text != mixed) {
        EXPECT_EQ(symbol->version, version) << text.size() << " lower-case bytes";
      }
      const auto segments = testing::librarySegments(text, planSegments(text, rangeOf(symbol->version)));
      ASSERT_EQ(symbol->modules, libraryModules(librarySymbol(segments, symbol->version, symbol->mask)))
          << "version " << symbol->version << ", mask " << symbol->mask << ", " << text.size() << " bytes";
    }
  }
}

// Masking a copy of one encoded matrix must give exactly what the library builds when told
// to use that mask, at every version: this holds the function-module map, the mask
// patterns and the format information to the library's.
TEST(QrSymbol, MaskedCopiesEqualTheLibrarysSymbols) {
  const auto segments = qrcodegen::QrSegment::makeSegments("QM73 649");
  for (int version = 1; version <= 40; ++version) {
    auto unmasked = packModules(libraryModules(librarySymbol(segments, version, 0)));
    xorInto(unmasked, unmasked, maskLayer(version, 0));
    for (int mask = 0; mask < kMaskCount; ++mask)
      ASSERT_EQ(unpackModules(applyMask(unmasked, version, mask)),
                libraryModules(librarySymbol(segments, version, mask)))
          << "version " << version << ", mask " << mask;
  }
}

// The chosen mask is the lowest-scoring of the library's eight symbols under the plain
// reading of the penalty rule, ties going to the lower number.
TEST(QrSymbol, MaskIsTheLowestPenaltyOfTheEight) {
  std::vector<std::string> texts;
  for (const auto& c : roundTripCases()) texts.push_back(c.text);
  for (unsigned seed = 0; seed < 12; ++seed) texts.push_back(patternText(kBase64, 20 + 60 * seed, seed));
  // Texts on which two or more masks share the lowest penalty.
  texts.push_back(patternText(kBase64, 43, 38));
  texts.push_back(patternText(kBase64, 23, 138));
  texts.push_back(patternText(kBase64, 11, 366));

  for (const auto& text : texts) {
    const auto symbol = encodeQrSymbol(text);
    ASSERT_TRUE(symbol.has_value()) << text;
    const auto segments = testing::librarySegments(text, planSegments(text, rangeOf(symbol->version)));
    int expectedMask = -1;
    long long lowest = 0;
    ModuleMatrix expectedModules;
    for (int mask = 0; mask < kMaskCount; ++mask) {
      const auto candidate = libraryModules(librarySymbol(segments, symbol->version, mask));
      const long long score = testing::referencePenalty(candidate);
      EXPECT_EQ(penaltyScore(candidate), score) << "mask " << mask << " of " << text.substr(0, 40);
      if (expectedMask < 0 || score < lowest) {
        expectedMask = mask;
        lowest = score;
        expectedModules = candidate;
      }
    }
    EXPECT_EQ(symbol->mask, expectedMask) << text.substr(0, 40) << " (" << text.size() << " bytes)";
    EXPECT_EQ(symbol->modules, expectedModules) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace qm73
