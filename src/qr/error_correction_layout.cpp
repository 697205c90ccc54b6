#include "qr/error_correction_layout.h"

#include <array>
#include <cstddef>

namespace qm73 {
namespace {

// The error correction table for level L, versions 1..40.
constexpr std::array<int, 40> kEccCodewordsPerBlock{7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30,
                                                    22, 24, 28, 30, 28, 28, 28, 28, 30, 30, 26, 28, 30, 30,
                                                    30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
constexpr std::array<int, 40> kBlocks{1, 1, 1, 1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
                                      8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25};

}  // namespace

int dataAreaModules(int version) {
  const int side = 4 * version + 17;
  int modules = side * side - 3 * 64 - 2 * (side - 16) - 31;  // finders, timing, format
  if (version >= 2) {
    const int perAxis = version / 7 + 2;
    // Alignment patterns other than the three under the finders; those on the timing
    // lines share five modules with them.
    modules -= 25 * (perAxis * perAxis - 3) - 10 * (perAxis - 2);
  }
  if (version >= 7) modules -= 36;  // the two version blocks
  return modules;
}

BlockLayout levelLBlockLayout(int version) {
  const auto slot = static_cast<std::size_t>(version - 1);
  BlockLayout layout;
  layout.totalCodewords = dataAreaModules(version) / 8;  // the remainder bits stay unused
  layout.blocks = kBlocks[slot];
  layout.eccCodewordsPerBlock = kEccCodewordsPerBlock[slot];
  layout.shortBlocks = layout.blocks - layout.totalCodewords % layout.blocks;
  layout.shortBlockDataCodewords = layout.totalCodewords / layout.blocks - layout.eccCodewordsPerBlock;
  return layout;
}

}  // namespace qm73
