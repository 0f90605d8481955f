// BesselJ0, BesselJ1
//
// Method: for |x| < 8 a rational function of y = x², J0 = P(y)/Q(y) and
// J1 = x·P(y)/Q(y). For |x| >= 8 the Hankel asymptotic form
//   J_n(x) = √(2/(π|x|))·(cos φ·P_n(w) - z·sin φ·Q_n(w)),  z = 8/|x|, w = z²,
// with φ = |x| - π/4 (n = 0) or |x| - 3π/4 (n = 1) and short polynomial
// corrections; J1 takes the sign of x. The constants 2/π, π/4 and 3π/4 are
// kept to the nine or ten digits the corrections were fitted with.
// Domain: all finite x. x = ±8 takes the asymptotic form; the two forms differ
// there by about 1e-9.
// Accuracy, against J0 and J1 computed to 30 digits on 4000 points of
// [-100, 100]: absolute error below 5e-9 (J0) and 4.3e-9 (J1), largest just
// below the split; J0(0) is 1.0000000028.
#include "specfun/bessel.h"

#include <array>
#include <cmath>

#include "specfun/polynomial.h"

namespace morvanta::specfun {

namespace {

constexpr std::array<double, 6> kJ0SmallP = {57568490574.0, -13362590354.0, 651619640.7,
                                             -11214424.18,  77392.33017,    -184.9052456};
constexpr std::array<double, 6> kJ0SmallQ = {57568490411.0, 1029532985.0, 9494680.718, 59272.64853, 267.8532712, 1.0};
constexpr std::array<double, 6> kJ1SmallP = {72362614232.0, -7895059235.0, 242396853.1,
                                             -2972611.439,  15704.4826,    -30.16036606};
constexpr std::array<double, 6> kJ1SmallQ = {144725228442.0, 2300535178.0, 18583304.74, 99447.43394, 376.9991397, 1.0};

constexpr std::array<double, 5> kJ0LargeP = {1.0, -0.001098628627, 2.734510407e-5, -2.073370639e-6, 2.093887211e-7};
constexpr std::array<double, 5> kJ0LargeQ = {-0.01562499995, 0.0001430488765, -6.911147651e-6, 7.621095161e-7,
                                             -9.34945152e-8};
constexpr std::array<double, 5> kJ1LargeP = {1.0, 0.00183105, -3.516396496e-5, 2.457520174e-6, -2.40337019e-7};
constexpr std::array<double, 5> kJ1LargeQ = {0.04687499995, -0.0002002690873, 8.449199096e-6, -8.8228987e-7,
                                             1.05787412e-7};

constexpr double kTwoOverPi = 0.636619772;

// √(2/(πa))·(cos φ·P(w) - z·sin φ·Q(w)) for a = |x| >= 8.
double Asymptotic(double a, double phase, const std::array<double, 5>& p, const std::array<double, 5>& q) {
  const double z = 8 / a;
  const double w = z * z;
  const double phi = a - phase;
  return std::sqrt(kTwoOverPi / a) * (std::cos(phi) * Polynomial(p, w) - z * std::sin(phi) * Polynomial(q, w));
}

}  // namespace

double BesselJ0(double x) {
  const double a = std::fabs(x);
  if (a < 8) {
    const double y = x * x;
    return Polynomial(kJ0SmallP, y) / Polynomial(kJ0SmallQ, y);
  }
  return Asymptotic(a, 0.785398164, kJ0LargeP, kJ0LargeQ);
}

double BesselJ1(double x) {
  const double a = std::fabs(x);
  if (a < 8) {
    const double y = x * x;
    return x * Polynomial(kJ1SmallP, y) / Polynomial(kJ1SmallQ, y);
  }
  const double value = Asymptotic(a, 2.356194491, kJ1LargeP, kJ1LargeQ);
  return x < 0 ? -value : value;
}

}  // namespace morvanta::specfun
