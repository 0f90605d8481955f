// GammaLn
//
// Method: the Lanczos approximation with shift 5.5 and six coefficients,
//   ln Γ(x) = (x - 1/2)·ln(x + 4.5) - (x + 4.5) + ln(√(2π)·(1 + Σ c_j/(x - 1 + j))).
// The sum and its logarithm are refused where the sum is not positive, which
// is where Γ is negative.
// Domain: -4.5 < x <= 20.5 (x + 4.5 in (0, 25]), less the poles 0, -1, ..., -4
// and the intervals (-4.5, -4), (-3, -2), (-1, 0) where Γ(x) < 0.
// Accuracy, against ln Γ computed to 30 digits on 2000 points of the domain:
//   absolute error below 2.1e-10 for 0 < x <= 20.5; on (-2, -1) below 2e-8 at
//   1/8 from the poles; on (-4, -3), far from where the sum was fitted, it
//   grows from 5e-6 to 7e-4 toward -4.
//
// Digamma
//
// Method: ψ(x) = ψ(x + m) - Σ_{k<m} 1/(x + k), shifted until x + m >= 20, then
// the asymptotic series ln y - 1/(2y) - Σ_{k=1..8} B_2k/(2k·y^2k); negative x by
// the reflection ψ(x) = ψ(1 - x) + π/tan(π(1 - x)). Below 1e-5 the first two
// terms of the expansion at 0, -γ - 1/x, are used.
// Domain: all x except 0 < x < 5.6e-309 (1/x overflows), x = 0, and negative
// x whose absolute value is less than 1e-5 above an integer.
// Accuracy, against ψ computed to 30 digits on 2000 points of [-20, 14]: relative
// error below 1e-13 for x >= 1e-3; 1.6e-10 at x = 1e-5, where the expansion at
// 0 drops its π²x/6; absolute error below 3e-9 for negative x at 3e-4 from a pole.
#include "specfun/gamma.h"

#include <array>
#include <cmath>
#include <numbers>

#include "specfun/polynomial.h"

namespace morvanta::specfun {

namespace {

constexpr double kSqrtTwoPi = 2.50662827465;
constexpr std::array<double, 6> kLanczos = {76.18009173,  -86.50532033,  24.01409822,
                                            -1.231739516, 0.00120858003, -0.00000536382};

constexpr double kEulerGamma = 0.57721566490153286;

// B_2k / 2k for k = 1..8, the coefficients of z = 1/y² in the asymptotic series;
// index 0 is the (absent) constant term.
constexpr std::array<double, 9> kBernoulliTerms = {0.0,       1.0 / 12,       -1.0 / 120, 1.0 / 252,     -1.0 / 240,
                                                   1.0 / 132, -691.0 / 32760, 1.0 / 12,   -3617.0 / 8160};

}  // namespace

double GammaLn(double x, bool& failed) {
  double a = x - 1;
  double t = a + 5.5;
  if (t <= 0 || t > 25) {
    failed = true;
    return 0;
  }
  t = (a + 0.5) * std::log(t) - t;
  double s = 1.0;
  for (double c : kLanczos) {
    a += 1;
    if (a == 0) {
      failed = true;
      return 0;
    }
    s += c / a;
  }
  if (kSqrtTwoPi * s <= 0) {
    failed = true;
    return 0;
  }
  return t + std::log(kSqrtTwoPi * s);
}

double Digamma(double x, bool& failed) {
  if (x < 0) {
    const double magnitude = std::fabs(x);
    // One-sided on purpose: -2.000001 is refused, -1.999999 is not.
    if (magnitude - std::trunc(magnitude) < 1e-5) {
      failed = true;
      return 0;
    }
    return Digamma(1 - x, failed) + std::numbers::pi / std::tan(std::numbers::pi * (1 - x));
  }
  if (x == 0) {
    failed = true;
    return 0;
  }
  if (x == 1) return -0.5772156649015329;
  if (x <= 1e-5) {
    const double reciprocal = 1 / x;
    if (!std::isfinite(reciprocal)) {
      failed = true;
      return 0;
    }
    return -kEulerGamma - reciprocal;
  }
  double s = 0;
  double y = x;
  while (y < 20) {
    s -= 1 / y;
    y += 1;
  }
  const double z = 1 / (y * y);
  return s + std::log(y) - 0.5 / y - Polynomial(kBernoulliTerms, z);
}

}  // namespace morvanta::specfun
