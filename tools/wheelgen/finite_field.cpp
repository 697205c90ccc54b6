/*
 * Arithmetic in a finite field whose elements are the ints 0 to q - 1, read as polynomials with
 * their coefficients as base-p digits, lowest first. Building a field finds a generator and lists
 * its powers, and the constructor inverts that list into logarithms. Sums work digit by digit,
 * while products and inverses work on exponents modulo q - 1. Operands index the tables directly,
 * so they must lie in range.
 */
#include "finite_field.h"

#include <utility>

namespace qm73::wheelgen {
namespace {

struct PrimePower {
  int prime;
  int degree;
};

// The smallest divisor above 1 is prime, so q is a prime power when dividing by it alone reaches
// 1. 9 gives 3 and degree 2; 12 goes to 6, then 3, which 2 does not divide, so nothing.
std::optional<PrimePower> asPrimePower(int q) {
  if (q < 2) return std::nullopt;
  int prime = 2;
  while (q % prime != 0) ++prime;
  int degree = 0;
  for (int rest = q; rest > 1; rest /= prime) {
    if (rest % prime != 0) return std::nullopt;
    ++degree;
  }
  return PrimePower{prime, degree};
}

std::vector<int> digitsOf(int value, int p, int degree) {
  std::vector<int> digits(static_cast<std::size_t>(degree));
  for (int& digit : digits) {
    digit = value % p;
    value /= p;
  }
  return digits;
}

int valueOf(const std::vector<int>& digits, int p) {
  int value = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) value = value * p + *digit;
  return value;
}

// The element times the generator x, reduced by the monic polynomial
// x^degree = -(lower coefficients of `modulus`).
int timesGenerator(int element, const std::vector<int>& modulus, int p, int degree) {
  std::vector<int> digits = digitsOf(element, p, degree);
  const int carried = digits.back();
  // Runs from the top down so that each digit is read before it is overwritten.
  for (int i = degree - 1; i > 0; --i) digits[static_cast<std::size_t>(i)] = digits[static_cast<std::size_t>(i - 1)];
  digits[0] = 0;
  for (int i = 0; i < degree; ++i) {
    int& digit = digits[static_cast<std::size_t>(i)];
    // The remainder of a negative number is negative in C++, hence the added p. With p = 2 and
    // modulus digits 1, 1, element 2 (x) becomes -1, -1 and then 1, 1, which is 3 (x + 1).
    digit = ((digit - carried * modulus[static_cast<std::size_t>(i)]) % p + p) % p;
  }
  return valueOf(digits, p);
}

// The powers of x modulo `modulus` when x generates the multiplicative group, so that the
// powers run through every nonzero element before returning to 1.
std::optional<std::vector<int>> powersIfPrimitive(int lowerCoefficients, int p, int degree, int q) {
  const std::vector<int> modulus = digitsOf(lowerCoefficients, p, degree);
  std::vector<int> powers{1};
  for (int element = timesGenerator(1, modulus, p, degree); element != 1;
       element = timesGenerator(element, modulus, p, degree)) {
    // Without this the loop might not end: when the modulus has constant term 0, the powers of x
    // never return to 1.
    if (element == 0 || std::ssize(powers) == q - 1) return std::nullopt;
    powers.push_back(element);
  }
  if (std::ssize(powers) != q - 1) return std::nullopt;
  return powers;
}

// For a prime field the generator is the smallest primitive root, so the field is the
// integers mod p with g read as a number.
std::optional<std::vector<int>> primeFieldPowers(int p) {
  for (int root = 1; root < p; ++root) {
    std::vector<int> powers{1};
    // For p = 7, root 2 returns to 1 after 1, 2, 4 and is passed over; root 3 gives 1, 3, 2, 6, 4,
    // 5 and is taken.
    for (int x = root % p; x != 1; x = x * root % p) powers.push_back(x);
    if (std::ssize(powers) == p - 1) return powers;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FiniteField> FiniteField::ofOrder(int q) {
  const auto power = asPrimePower(q);
  if (!power) return std::nullopt;
  // Dereferenced unchecked because every prime has a primitive root.
  if (power->degree == 1) return FiniteField(q, 1, *primeFieldPowers(q));
  // Each value encodes the lower coefficients of one monic polynomial. For q = 4, 0 to 2 fail and
  // 3, x^2 + x + 1, gives the powers 1, 2, 3.
  for (int lower = 0; lower < q; ++lower) {
    if (auto powers = powersIfPrimitive(lower, power->prime, power->degree, q)) {
      return FiniteField(power->prime, power->degree, std::move(*powers));
    }
  }
  return std::nullopt;
}

// The size is read from powers before it is moved from, so q_ must be declared ahead of powers_.
FiniteField::FiniteField(int p, int degree, std::vector<int> powers)
    : p_(p), degree_(degree), q_(static_cast<int>(powers.size()) + 1), powers_(std::move(powers)) {
  // Zero has no logarithm and keeps the 0 that also belongs to 1, so callers must deal with zero
  // before a lookup.
  logarithm_.assign(static_cast<std::size_t>(q_), 0);
  for (int i = 0; i < q_ - 1; ++i) logarithm_[static_cast<std::size_t>(powers_[static_cast<std::size_t>(i)])] = i;
}

std::vector<int> FiniteField::additiveBasis() const {
  std::vector<int> basis;
  // For q = 9 this gives 1 and 3, the elements 1 and x, whose repeated sums reach the whole field.
  for (int i = 0, unit = 1; i < degree_; ++i, unit *= p_) basis.push_back(unit);
  return basis;
}

int FiniteField::add(int a, int b) const {
  std::vector<int> sum = digitsOf(a, p_, degree_);
  const std::vector<int> other = digitsOf(b, p_, degree_);
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = (sum[i] + other[i]) % p_;
  return valueOf(sum, p_);
}

int FiniteField::negate(int a) const {
  std::vector<int> digits = digitsOf(a, p_, degree_);
  // The outer remainder keeps a 0 digit at 0 instead of p.
  for (int& digit : digits) digit = (p_ - digit) % p_;
  return valueOf(digits, p_);
}

int FiniteField::multiply(int a, int b) const {
  if (a == 0 || b == 0) return 0;
  const int exponent = logarithm_[static_cast<std::size_t>(a)] + logarithm_[static_cast<std::size_t>(b)];
  return primitivePower(exponent);
}

// Needs a nonzero element. For 1 the exponent is q - 1, which wraps to 0 and gives 1 again.
int FiniteField::inverse(int a) const { return primitivePower(q_ - 1 - logarithm_[static_cast<std::size_t>(a)]); }

// The exponent must not be negative, since the remainder would then index before the table.
int FiniteField::primitivePower(int exponent) const { return powers_[static_cast<std::size_t>(exponent % (q_ - 1))]; }

}  // namespace qm73::wheelgen
