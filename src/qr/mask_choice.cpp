#include "qr/mask_choice.h"

#include <utility>

#include "qr/mask_patterns.h"
#include "qr/penalty.h"

namespace qm73 {
namespace {

void applyMaskInto(ModuleMatrix& target, const ModuleMatrix& unmasked, int version, int mask) {
  const auto& layer = maskLayer(version, mask).cells;
  for (std::size_t i = 0; i < target.cells.size(); ++i)
    target.cells[i] = unmasked.cells[i] ^ layer[i];
  writeFormatInformation(target, mask);
}

}  // namespace

ModuleMatrix applyMask(const ModuleMatrix& unmasked, int version, int mask) {
  ModuleMatrix symbol(unmasked.size);
  applyMaskInto(symbol, unmasked, version, mask);
  return symbol;
}

MaskedSymbol chooseMask(const ModuleMatrix& unmasked, int version) {
  MaskedSymbol best{0, ModuleMatrix(unmasked.size)};
  ModuleMatrix candidate(unmasked.size);
  long long bestScore = 0;
  for (int mask = 0; mask < kMaskCount; ++mask) {
    applyMaskInto(candidate, unmasked, version, mask);
    const long long score = penaltyScore(candidate);
    if (mask == 0 || score < bestScore) {
      bestScore = score;
      best.mask = mask;
      std::swap(best.modules, candidate);
    }
  }
  return best;
}

}  // namespace qm73
