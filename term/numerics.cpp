#include "term/numerics.h"

#include <array>
#include <cmath>
#include <numbers>

#include "specfun/polynomial.h"
#include "term/errors.h"

namespace morvanta::term {

namespace {

// Γ(1 + t) on 0 <= t <= 1, from the constant term upwards.
constexpr std::array<double, 9> kGammaPolynomial = {
    1, -0.577191652, 0.988205891, -0.897056937, 0.918206857, -0.756704078, 0.482199394, -0.193527818, 0.035868343};

constexpr double kSeriesTolerance = 1e-4;

bool InsideOpen(double x, double high) { return x > 0 && x < high; }

// The three series build each term from the one before through logarithms,
// L = ln|term|, so no factorial is ever formed.

// Si and Ci share the ratio of successive terms, x²·i/((i + 1)(i + 2)²) from
// the power i to i + 2, and alternate in sign. s is the sum so far, logTerm
// the logarithm of its last term, of power i; the next term is added when
// addNext, and the signs alternate from there.
double AlternatingSeries(double x, double s, double logTerm, int i, bool addNext) {
  const double lnX = std::log(x);
  double old;
  do {
    logTerm += 2 * lnX + std::log(i) - std::log(i + 1) - 2 * std::log(i + 2);
    const double t = std::exp(logTerm);
    old = s;
    s += addNext ? t : -t;
    addNext = !addNext;
    i += 2;
  } while (std::fabs(s - old) >= kSeriesTolerance);
  return s;
}

// From x = 20 on, the power series of Si and Ci lose their digits to
// cancellation (near x = 49 the largest term is about 1e20 and the sum comes
// out in the thousands), so there both come from the auxiliary functions
//   f(x) ~ (1/x)  Σ (-1)^k (2k)!/x^(2k),   g(x) ~ (1/x²) Σ (-1)^k (2k+1)!/x^(2k),
// with Si = π/2 - f·cos x - g·sin x and Ci = f·sin x - g·cos x. Each series is
// cut before its smallest term, which leaves an error near e^-x, below 1e-8.
constexpr double kAsymptoticFrom = 20;

// Σ (-1)^k (m + 2k)!/(m! x^(2k)) up to its smallest term.
double AsymptoticSum(double x, int m) {
  double term = 1, sum = 1;
  for (int k = 0;; ++k) {
    const double next = -term * (m + 2 * k + 1) * (m + 2 * k + 2) / (x * x);
    if (std::fabs(next) >= std::fabs(term)) return sum;
    sum += next;
    term = next;
  }
}

double AuxiliaryF(double x) { return AsymptoticSum(x, 0) / x; }
double AuxiliaryG(double x) { return AsymptoticSum(x, 1) / (x * x); }

}  // namespace

std::optional<double> TermGamma(double x) {
  if ((x <= 0 && x == std::trunc(x)) || x > 43) return std::nullopt;
  double f = 1;
  while (x > 2) {
    x -= 1;
    f *= x;
  }
  while (x < 1) {
    f /= x;
    x += 1;
    // Far below 0 the product underflows long before x reaches 1; zero it
    // stays, and only its sign would still change, once per negative x left.
    if (f == 0) return std::fmod(std::ceil(-x), 2) == 1 ? -f : f;
  }
  return f * specfun::Polynomial(kGammaPolynomial, x - 1);
}

std::optional<double> SineIntegral(double x) {
  if (!InsideOpen(x, 50)) return std::nullopt;
  if (x >= kAsymptoticFrom) return std::numbers::pi / 2 - AuxiliaryF(x) * std::cos(x) - AuxiliaryG(x) * std::sin(x);
  return AlternatingSeries(x, x, std::log(x), 1, false);
}

std::optional<double> CosineIntegral(double x) {
  if (!InsideOpen(x, 50)) return std::nullopt;
  if (x >= kAsymptoticFrom) return AuxiliaryF(x) * std::sin(x) - AuxiliaryG(x) * std::cos(x);
  return AlternatingSeries(x, std::log(x) + 0.57722 - x * x / 4, 2 * std::log(x / 2), 2, true);
}

std::optional<double> ExponentialIntegral(double x) {
  if (!InsideOpen(x, 40)) return std::nullopt;
  const double lnX = std::log(x);
  double s = lnX + x + 0.57722156649 + x * x / 4;
  double logTerm = 2 * std::log(x / 2);
  double old;
  int b = 2;
  do {
    logTerm += lnX + std::log(b) - 2 * std::log(b + 1);
    old = s;
    s += std::exp(logTerm);
    b += 1;
  } while (std::fabs(s - old) >= kSeriesTolerance);
  return s;
}

std::optional<double> EulerTotient(double x) {
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(RoundToInt64(x)));
  if (n < 1 || n > 10000) return std::nullopt;
  int count = 0;
  std::int32_t i = 1;
  do {
    if (Gcd(i, n) == 1) ++count;
    ++i;
  } while (i < n);
  return count;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
  if (a == 0 || b == 0) return 1;
  std::int32_t r;
  do {
    r = b == -1 ? 0 : a % b;  // the one quotient of 32-bit integers that overflows
    a = b;
    b = r;
  } while (r != 0);
  return a;
}

double NormalDistribution(double x) {
  const double x2 = x * x;
  const double s = 7 * std::exp(-x2 / 2) + 16 * std::exp(-(2 - std::sqrt(2.0)) * x2) +
                   (7 + std::numbers::pi * x2 / 4) * std::exp(-x2);
  const double h = std::sqrt(1 - s / 30) / 2;
  if (x < 0) return 0.5 - h;
  if (x == 0) return 0.5;
  return 0.5 + h;
}

double DrawRandom(std::uint32_t& state, double x) {
  if (x == 0) {
    state = state * 134775813u + 1u;
    return state / 4294967296.0;
  }
  const auto n = static_cast<std::uint32_t>(TruncToInt64(x));
  state = state * 134775813u + 1u;
  const auto high = static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * state) >> 32);
  return static_cast<std::int32_t>(high);
}

double TimeOfDay(double x) {
  // fmod is exact, so this equals subtracting or adding 24 step by step for
  // every x where such steps are exact (|x| < 2^56), and ends for any x.
  if (x > 24) {
    const double r = std::fmod(x, 24);
    return r == 0 ? 24 : r;
  }
  if (x < 0) {
    const double r = std::fmod(x, 24);
    return r == 0 ? 0 : r + 24;
  }
  return x;
}

}  // namespace morvanta::term
