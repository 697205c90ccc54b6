#pragma once
// Reed–Solomon error correction codewords over GF(256) with the QR field polynomial
// x^8 + x^4 + x^3 + x^2 + 1 and generator roots α^0 .. α^(degree-1).

#include <cstdint>
#include <span>

namespace qm73 {

// The degree (1..30, the most a QR block uses) error correction codewords of data,
// written to ecc (exactly degree bytes long).
void reedSolomonRemainder(std::span<const std::uint8_t> data, std::span<std::uint8_t> ecc);

}  // namespace qm73
