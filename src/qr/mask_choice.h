#pragma once
// Choosing the mask of a symbol by the rendering rule: every mask is tried on a copy of
// the one encoded matrix, its format information written first, and the lowest penalty
// wins, ties going to the lower mask number.

#include "qr/packed_modules.h"

namespace qm73 {

struct MaskedSymbol {
  int mask = 0;
  PackedModules modules;
};

// The symbol of version 1..40 whose data modules are unmasked, with mask 0..7 applied and
// its format information written.
PackedModules applyMask(const PackedModules& unmasked, int version, int mask);

MaskedSymbol chooseMask(const PackedModules& unmasked, int version);

}  // namespace qm73
