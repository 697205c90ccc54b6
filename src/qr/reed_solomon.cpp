/*
 * Computes Reed–Solomon check bytes by polynomial division, multiplying through logarithm tables.
 * The field tables are defined first because the generator polynomials are expanded from them,
 * both at compile time. The remainder function picks a generator by the length of ecc and runs
 * data through a shift register.
 */
#include "qr/reed_solomon.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace qm73 {
namespace {

constexpr int kFieldPolynomial = 0x11D;
constexpr std::size_t kMostDegree = 30;

// exp[i] = α^i, doubled so that exp[log a + log b] needs no reduction.
struct Field {
  std::array<std::uint8_t, 512> exp{};
  // log[0] stays 0, the same as log[1], so zero must be ruled out before a lookup.
  std::array<int, 256> log{};

  constexpr Field() {
    int value = 1;
    for (std::size_t i = 0; i < 255; ++i) {
      exp[i] = exp[i + 255] = static_cast<std::uint8_t>(value);
      log[static_cast<std::size_t>(value)] = static_cast<int>(i);
      value <<= 1;
      // 128 doubles to 0x100, which reduces to 0x1D, so exp[8] is 29.
      if (value & 0x100) value ^= kFieldPolynomial;
    }
  }
};
constexpr Field kField;

// The generator polynomials' coefficients as logarithms, highest power first and the
// leading 1 left out, for every degree.
struct Generators {
  std::array<std::array<int, kMostDegree>, kMostDegree + 1> logCoefficients{};

  constexpr Generators() {
    for (std::size_t degree = 1; degree <= kMostDegree; ++degree) {
      // Multiply out (x - α^0)(x - α^1)...; coefficients[i] is that of x^(degree-1-i).
      std::array<std::uint8_t, kMostDegree> coefficients{};
      coefficients[degree - 1] = 1;
      for (std::size_t root = 0; root < degree; ++root) {
        // Ascending order keeps coefficients[i + 1] unmultiplied until it is read; degree 2 goes
        // {0, 1}, {1, 1}, {3, 2}.
        for (std::size_t i = 0; i < degree; ++i) {
          coefficients[i] = multiply(coefficients[i], kField.exp[root]);
          if (i + 1 < degree) coefficients[i] ^= coefficients[i + 1];
        }
      }
      for (std::size_t i = 0; i < degree; ++i) logCoefficients[degree][i] = kField.log[coefficients[i]];
    }
  }

  static constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    if (a == 0 || b == 0) return 0;
    return kField.exp[static_cast<std::size_t>(kField.log[a] + kField.log[b])];
  }
};
constexpr Generators kGenerators;

}  // namespace

// ecc must not overlap data, since it is cleared before data is read.
void reedSolomonRemainder(std::span<const std::uint8_t> data, std::span<std::uint8_t> ecc) {
  const std::size_t degree = ecc.size();
  const auto& generator = kGenerators.logCoefficients[degree];
  std::fill(ecc.begin(), ecc.end(), std::uint8_t{0});
  for (const std::uint8_t byte : data) {
    const std::uint8_t factor = byte ^ ecc[0];
    std::copy(ecc.begin() + 1, ecc.end(), ecc.begin());
    ecc[degree - 1] = 0;
    // A zero factor adds nothing, but its log entry would make it act as 1.
    if (factor == 0) continue;
    const int logFactor = kField.log[factor];
    for (std::size_t i = 0; i < degree; ++i) ecc[i] ^= kField.exp[static_cast<std::size_t>(generator[i] + logFactor)];
  }
}

}  // namespace qm73
