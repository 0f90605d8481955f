// AiryAiBi
//
// Method: the rational approximations of the Cephes library's Airy routine,
// without the derivatives, in four ranges:
//   x > 25.77          ai = 0, bi = 1e10 (Bi would soon leave the double range);
//   x < -2.09          the oscillatory asymptotic form with ζ = (2/3)|x|^(3/2),
//                      Ai, Bi = |x|^(-1/4)/√π · (sin/cos(ζ + π/4)·f ∓ cos/sin(ζ + π/4)·g),
//                      f = 1 + w·PF(w)/QF(w), g = z·PG(w)/QG(w), z = 1/ζ, w = z²;
//   x > 2.09           Ai = e^(-ζ)/(2√π x^(1/4)) · PA(z)/QA(z), and above
//                      8.3203353 Bi = e^ζ/(√π x^(1/4)) · (1 + z·PB(z)/QB(z));
//   otherwise          the Maclaurin series Ai = c1·f - c2·g, Bi = √3(c1·f + c2·g)
//                      (Bi only, for 2.09 < x <= 8.3203353, where the series
//                      cancels too badly for Ai).
// The series stops once the last term of f is below 5e-8 of f, which limits
// its accuracy.
// Domain: all finite x; below about -1e205 ζ overflows.
// Accuracy, against Ai and Bi computed to 30 digits on 3000 points of [-25, 25.77]:
//   |x| <= 2.09 (series): absolute error below 6e-10 (Ai) and 1.5e-9 (Bi),
//   largest at x = 2.09;
//   Bi on (2.09, 8.3203353] (series): relative error below 6e-9;
//   x > 2.09 (asymptotic): relative error below 2e-14, growing with ζ;
//   x < -2.09 (oscillatory): absolute error below 1e-14·|x|^(-1/4).
#include "specfun/airy.h"

#include <array>
#include <cmath>

#include "specfun/polynomial.h"

namespace morvanta::specfun {

namespace {

constexpr double c1 = 0.3550280538878172;  // Ai(0)
constexpr double c2 = 0.2588194037928068;  // -Ai'(0)
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kInvSqrtPi = 0.5641895835477563;
constexpr double kQuarterPi = 0.7853981633974483;

constexpr double kCutOff = 25.77;
constexpr double kSeriesEnd = 2.09;
constexpr double kBiSeriesEnd = 8.3203353;

constexpr std::array<double, 9> PF = {-1.6778769848911465e-08, -2.7764910815523292e-06, -0.00015927649623926211,
                                      -0.0040626592359488539,  -0.04919001326095003,    -0.27977998154511913,
                                      -0.69315803603693349,    -0.62645654443191234,    -0.13169632341833179};
constexpr std::array<double, 10> QF = {
    4.5185009297058035e-07, 7.5472034828741425e-05, 0.0044029164161521117, 0.11568717379518804, 1.4752914677166642,
    9.1870740290725958,     26.736704094149957,     32.682503279522464,    13.356042070655324,  1};
constexpr std::array<double, 11> PG = {3.4155178476592362e-10, 8.1178923955438924e-08, 6.9879366999726097e-06,
                                       0.00028285160083673701, 0.0058580411304838846,  0.063388891962892546,
                                       0.35146565610554764,    0.93916922981665019,    1.0657989759959559,
                                       0.39110302961568827,    0.01973399320916857};
constexpr std::array<double, 11> QG = {4.9183457006292999e-09,
                                       1.1716673321441352e-06,
                                       0.00010125908511650914,
                                       0.0041265652382422259,
                                       0.086458082635239214,
                                       0.95429361161896187,
                                       5.4768606942297549,
                                       15.564662893286462,
                                       19.835292871831214,
                                       9.3089290807744192,
                                       1};
constexpr std::array<double, 8> PA = {1,
                                      14.026469116338967,
                                      70.536090684044424,
                                      159.75639135016442,
                                      168.08922493463058,
                                      76.279605361523451,
                                      12.007595273964581,
                                      0.34653810152562903};
constexpr std::array<double, 8> QA = {1,
                                      14.095913560783403,
                                      71.477840082557563,
                                      164.23469287152969,
                                      177.31808814540045,
                                      84.51389701414746,
                                      14.75625625848472,
                                      0.56759453263877024};
constexpr std::array<double, 5> PB = {-0.0038251954664133675, 0.064440406894820002, -0.32990703687322537,
                                      0.57528516733246737, -0.25324079586936415};
constexpr std::array<double, 6> QB = {-0.055082814716354962, 0.95739586437838387, -5.2324663647125149,
                                      10.603958071566469,    -7.1568509505403526, 1};

}  // namespace

void AiryAiBi(double x, double& ai, double& bi) {
  if (x > kCutOff) {
    ai = 0;
    bi = 1e10;
    return;
  }
  if (x < -kSeriesEnd) {
    double t = std::sqrt(-x);
    const double zeta = -2 * x * t / 3;
    t = std::sqrt(t);
    const double k = kInvSqrtPi / t;
    const double z = 1 / zeta;
    const double w = z * z;
    const double uf = 1 + w * Polynomial(PF, w) / Polynomial(QF, w);
    const double ug = z * Polynomial(PG, w) / Polynomial(QG, w);
    const double theta = zeta + kQuarterPi;
    const double sine = std::sin(theta);
    const double cosine = std::cos(theta);
    ai = k * (sine * uf - cosine * ug);
    bi = k * (cosine * uf + sine * ug);
    return;
  }
  const bool seriesGivesAi = x <= kSeriesEnd;
  if (!seriesGivesAi) {
    double t = std::sqrt(x);
    const double zeta = 2 * x * t / 3;
    const double g = std::exp(zeta);
    t = std::sqrt(t);
    const double k = 2 * t * g;
    const double z = 1 / zeta;
    ai = kInvSqrtPi * (Polynomial(PA, z) / Polynomial(QA, z)) / k;
    if (x > kBiSeriesEnd) {
      const double f = z * Polynomial(PB, z) / Polynomial(QB, z);
      bi = kInvSqrtPi * g * (1 + f) / t;
      return;
    }
  }
  // f and g are the two Maclaurin solutions, 1 + x³/6 + ... and x + x⁴/12 + ...
  double f = 1, g = x, uf = 1, ug = x, k = 1, t = 1;
  const double z = x * x * x;
  while (t > 5e-8) {
    uf *= z;
    k += 1;
    uf /= k;
    ug *= z;
    k += 1;
    ug /= k;
    uf /= k;
    f += uf;
    k += 1;
    ug /= k;
    g += ug;
    t = std::fabs(uf / f);
  }
  if (seriesGivesAi) ai = c1 * f - c2 * g;
  bi = kSqrt3 * (c1 * f + c2 * g);
}

}  // namespace morvanta::specfun
