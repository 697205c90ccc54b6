/*
 * Masks a symbol by XORing a prebuilt layer over it, and picks the mask by scoring all the
 * candidates in turn, with two buffers reused throughout.
 */
#include "qr/mask_choice.h"

#include "qr/mask_patterns.h"
#include "qr/penalty.h"

namespace qm73 {
namespace {

void applyMaskInto(PackedModules& target, const PackedModules& unmasked, int version, int mask) {
  xorInto(target, unmasked, maskLayer(version, mask));
  // Must follow the XOR, which overwrites every line of target.
  writeFormatInformation(target, mask);
}

}  // namespace

PackedModules applyMask(const PackedModules& unmasked, int version, int mask) {
  PackedModules symbol(unmasked.size);
  applyMaskInto(symbol, unmasked, version, mask);
  return symbol;
}

MaskedSymbol chooseMask(const PackedModules& unmasked, int version) {
  MaskedSymbol best{0, PackedModules(unmasked.size)};
  PackedModules candidate(unmasked.size);
  long long bestScore = 0;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    applyMaskInto(candidate, unmasked, version, mask);
    const long long score = penaltyScore(candidate);
    if (mask == 0 || score < bestScore) {
      bestScore = score;
      best.mask = mask;
      // Keeps the winner without a copy; the former best now in candidate is overwritten in the
      // next round.
      std::swap(best.modules, candidate);
    }
  }
  return best;
}

}  // namespace qm73
