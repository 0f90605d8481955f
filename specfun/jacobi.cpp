// JacobiSnCnDn
//
// Method: the descending Landen transformation. The arithmetic-geometric mean
// of 1 and √mc is iterated until two successive means agree to 0.0003 of the
// larger (at most 13 steps); u scaled by the mean gives the amplitude of the
// last stage, and the stages are unwound through cot and dn back to the
// first. The tolerance is the square root of the accuracy aimed at, as the
// mean converges quadratically.
// Domain: mc > 0 (0 < mc < 1 for a real modulus below 1; mc > 1 is the
// imaginary-modulus case). For mc = 1 the mean is reached at once and
// sn = sin u, cn = cos u, dn = 1 up to rounding.
// Accuracy, against sn, cn, dn computed to 25 digits for 60 values of mc from
// 1e-6 to 3 and |u| <= 10: absolute error below 6e-9·max(1, |u|) (the error of
// the mean scales u); sn² + cn² = 1 to rounding.
#include "specfun/jacobi.h"

#include <array>
#include <cmath>

namespace morvanta::specfun {

namespace {

constexpr int kMaxStages = 13;
constexpr double kTolerance = 0.0003;

}  // namespace

void JacobiSnCnDn(double u, double mc, double& sn, double& cn, double& dn) {
  std::array<double, kMaxStages + 1> means{};  // a_1 ... a_l, index 0 unused
  std::array<double, kMaxStages + 1> roots{};  // b_1 ... b_l, index 0 unused
  double a = 1;
  double c = 1;
  int l = 0;
  dn = 1;
  for (int i = 1; i <= kMaxStages; ++i) {
    l = i;
    means[i] = a;
    mc = std::sqrt(mc);
    roots[i] = mc;
    c = (a + mc) / 2;
    if (std::fabs(a - mc) <= kTolerance * a) break;
    mc *= a;
    a = c;
  }
  u *= c;
  sn = std::sin(u);
  cn = std::cos(u);
  if (sn == 0) return;
  a = cn / sn;
  c *= a;
  for (int i = l; i >= 1; --i) {
    const double b = means[i];
    a *= c;
    c *= dn;
    dn = (roots[i] + a) / (b + a);
    a = c / b;
  }
  a = 1 / std::sqrt(c * c + 1);
  sn = sn >= 0 ? a : -a;
  cn = c * sn;
}

}  // namespace morvanta::specfun
