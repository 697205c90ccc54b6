#pragma once
// The finite field GF(q), q a prime power, on the integers 0..q-1: an element is the
// polynomial over GF(p) whose coefficients are its base-p digits, so 0 and 1 are the
// field's zero and one and, for a prime q, the arithmetic is the integers mod q.

#include <optional>
#include <vector>

namespace qm73::wheelgen {

class FiniteField {
 public:
  // GF(q), or nothing when q is not a prime power.
  static std::optional<FiniteField> ofOrder(int q);

  int order() const { return q_; }
  int characteristic() const { return p_; }
  // The additive group's basis: the powers of the generator as polynomials, 1, x, x^2, …
  std::vector<int> additiveBasis() const;
  int add(int a, int b) const;
  int negate(int a) const;
  int multiply(int a, int b) const;
  int inverse(int a) const;  // a != 0
  // A generator of the multiplicative group raised to `exponent`.
  int primitivePower(int exponent) const;

 private:
  FiniteField(int p, int degree, std::vector<int> powers);

  int p_;
  int degree_;
  int q_;
  std::vector<int> powers_;     // powers_[i] = g^i, i < q - 1
  std::vector<int> logarithm_;  // logarithm_[g^i] = i; unused at 0
};

}  // namespace qm73::wheelgen
