#pragma once
// Where the codewords' bits go: up and down two-module columns from the right edge,
// skipping the vertical timing line and every function module.

#include <cstdint>
#include <span>
#include <vector>

#include "qr/packed_modules.h"

namespace qm73 {

struct ModulePosition {
  std::uint8_t row;
  std::uint8_t col;
};

// Every data-area module of version 1..40 in the order the bits fill them. Built once per
// version and kept; safe to call from several threads.
const std::vector<ModulePosition>& dataModuleOrder(int version);

// Sets the module of every 1 bit of codewords, most significant bit first, in symbol of
// version (whose data area is light). Modules past the last codeword stay light.
void placeCodewords(PackedModules& symbol, std::span<const std::uint8_t> codewords, int version);

}  // namespace qm73
