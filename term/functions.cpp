// The function library: lookup of a name, the call, and the value of each of
// the 72 names.
#include "term/functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "specfun/airy.h"
#include "specfun/dispatcher.h"
#include "specfun/jacobi.h"
#include "term/interpreter.h"
#include "term/numerics.h"

namespace morvanta::term {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;
// Beyond this the sine and cosine of an argument are taken as 0.
constexpr double kTwoTo63 = 9223372036854775808.0;

// A position in FunctionNames is a code where a name begins there.
bool IsFunctionCode(std::int32_t position) {
  return position == 1 || (position > 1 && FunctionNames[static_cast<std::size_t>(position) - 2] == ' ');
}

// Degrees to radians as (x·π)/180, in that order: an x·π beyond the double
// range is a fault. x·(π/180) differs in the last bit, and more where the
// function is ill-conditioned: TANW(10000000000) in the seventh digit.
double DegreesToRadians(double x) { return CheckFinite(x * std::numbers::pi) / 180; }

// The n-th root of x for odd n, with the sign of x.
double OddRoot(double x, int n) {
  if (x > 0) return std::exp(std::log(x) / n);
  if (x < 0) return -std::exp(std::log(-x) / n);
  return 0;
}

}  // namespace

std::int32_t FunctionPosition(std::string_view name) {
  const std::size_t found = FunctionNames.find(name);
  return found == std::string_view::npos ? 0 : static_cast<std::int32_t>(found + 1);
}

// The name runs from the letter at pos up to the first "(" after it, and pos
// moves past that bracket. A name with no "(" after it has no argument: it
// fails as an unknown name, and the text ends there.
std::int32_t TermInterpreter::LookupFunction(TermContext& c) {
  const std::size_t bracket = c.text.find('(', c.pos + 1);
  if (bracket == std::string_view::npos) {
    c.pos = c.length;
    TermError = kSyntaxError;
    return 0;
  }
  const std::int32_t code = FunctionPosition(c.text.substr(c.pos, bracket - c.pos));
  if (code == 0) TermError = kSyntaxError;
  c.pos = bracket + 1;
  return code;
}

// An unknown name leaves its argument unread: ReadOperator then meets the
// argument's first byte, which normally ends the expression.
double TermInterpreter::CallFunction(TermContext& c) {
  const std::int32_t code = LookupFunction(c);
  if (!IsFunctionCode(code)) {
    TermError = kSyntaxError;
    return 0;
  }
  // The call stays open while its value is computed, so that the body of a
  // user function nests inside it.
  EnterNesting(c);
  const double x = ParseExpression(c);
  const double value = CheckFinite(ApplyFunction(code, x, c.depth));
  --c.depth;
  return value;
}

double TermInterpreter::DomainFailure() {
  TermError = kDomainError;
  return 0;
}

double TermInterpreter::GammaOrFailure(double x) {
  const std::optional<double> value = TermGamma(x);
  if (!value) TermError = kRangeError;
  return value.value_or(0);
}

// The dispatcher clears TermError on entry, so such a call forgets a failure
// recorded earlier in the text; a refusal is recorded again here.
double TermInterpreter::SpecialFunction(std::uint8_t code, double x) {
  bool failed = false;
  const double value = specfun::EvalSpecialFunction(code, failed, x, 0, TermError);
  if (failed) TermError = kRangeError;
  return value;
}

double TermInterpreter::ApplyFunction(std::int32_t code, double x, int depth) {
  const double p = termP;
  const auto orDomainFailure = [this](std::optional<double> value) { return value ? *value : DomainFailure(); };
  switch (code) {
    case kSqr: return std::fabs(x) >= TermLimit ? TermLimit : x * x;
    case kSqrt:
    case kWurzel: return x < 0 ? DomainFailure() : std::sqrt(x);
    case kExp:
    case kEhoch: return std::exp(std::clamp(x, -100.0, 100.0));
    case kLn: return x <= 0 ? DomainFailure() : std::log(x);
    case kAbs: return std::fabs(x);
    case kSi: return orDomainFailure(SineIntegral(x));
    case kSin: return std::fabs(x) >= kTwoTo63 ? 0 : std::sin(x);
    case kCos: return std::fabs(x) >= kTwoTo63 ? 0 : std::cos(x);
    case kTan: return std::cos(x) == 0 ? 0 : std::tan(x);
    case kArccos: return std::fabs(x) > 1 ? DomainFailure() : std::acos(x);
    case kLg: return x <= 0 ? DomainFailure() : std::log(x) * 0.4342944819033;
    case kArctan: return std::atan(x);
    case kSinh: return std::fabs(x) >= 50 ? TermLimit : std::sinh(x);
    case kCosh:
      if (std::fabs(x) < 50) return std::cosh(x);
      TermError = kDomainError;
      return TermLimit;
    case kTanh:
      if (std::fabs(x) < 50) return std::tanh(x);
      TermError = kSyntaxError;
      return TermLimit;
    case kInt: TermError = kStepFunction; return x >= 0 ? std::trunc(x) : std::trunc(x - 1);  // "INT(-2)" is -3
    case kSgn:
    case kVorzeichen: TermError = kNoError; return x == 0 ? 0 : x / std::fabs(x);
    case kF1: return Evaluate(userFunctions[0], x, depth);
    case kF2: return Evaluate(userFunctions[1], x, depth);
    case kF3: return Evaluate(userFunctions[2], x, depth);
    case kF4: return Evaluate(userFunctions[3], x, depth);
    case kF5: return Evaluate(userFunctions[4], x, depth);
    case kCot: {
      const double sine = std::sin(x);
      return sine == 0 ? 0 : std::cos(x) / sine;
    }
    case kLd: return x <= 0 ? DomainFailure() : std::log(x) * 1.442695040889;
    case kArcsin:
      if (x == 1) return kHalfPi;
      if (x == -1) return -kHalfPi;
      return std::fabs(x) > 1 ? DomainFailure() : std::asin(x);
    case kArsinh:
      // Odd by symmetry: for negative x the textbook form would subtract two
      // nearly equal numbers, and below about -1e8 take the logarithm of 0.
      if (x < 0) return -std::log(-x + std::sqrt(x * x + 1));
      return std::log(x + std::sqrt(x * x + 1));
    case kArcosh: return x < 1 ? DomainFailure() : std::log(x + std::sqrt(x * x - 1));
    case kArtanh: return std::fabs(x) >= 1 ? DomainFailure() : std::log((1 + x) / (1 - x)) / 2;
    case kSec: {
      const double cosine = std::cos(x);
      return cosine == 0 ? DomainFailure() : 1 / cosine;
    }
    case kGamma: return GammaOrFailure(x);
    case kGauss:
      if (std::fabs(x) > 50) {
        x = std::clamp(x, -50.0, 50.0);
        TermError = kRangeError;
      }
      return std::exp(-x * x / 2) / 2.506628274631;
    case kMcarlo: return DrawRandom(TermRandom, x);
    case kCi: return orDomainFailure(CosineIntegral(x));
    case kEi: return orDomainFailure(ExponentialIntegral(x));
    case kBeta: {
      const double gammaX = GammaOrFailure(x);
      const double gammaP = GammaOrFailure(p);
      const double gammaSum = GammaOrFailure(x + p);
      if (gammaSum == 0) {
        TermError = kRangeError;
        return 0;
      }
      return gammaX * gammaP / gammaSum;
    }
    case kBessj0: return SpecialFunction(specfun::sfBesselJ0, x);
    case kBessj1: return SpecialFunction(specfun::sfBesselJ1, x);
    case kWurzel3:
    case kW3: return OddRoot(x, 3);
    case kWurzel4:
    case kW4:
      if (x < 0) return DomainFailure();
      return x == 0 ? 0 : std::exp(std::log(x) / 4);
    case kLog: return x <= 0 || p <= 0 || p == 1 ? DomainFailure() : std::log(x) / std::log(p);
    case kCsc: {
      const double sine = std::sin(x);
      return sine == 0 ? DomainFailure() : 1 / sine;
    }
    case kWp: {
      if (x <= 0 || p == 0) return DomainFailure();
      const double exponent = std::log(x) / p;
      return std::fabs(exponent) >= 50 ? DomainFailure() : std::exp(exponent);
    }
    case kFrac: return std::fabs(x) >= TermLimit ? DomainFailure() : x - std::trunc(x);
    case kExpp: {
      if (p < 0) return DomainFailure();
      if (p == 0) throw TermFault(FaultKind::kLogarithmOfZero);
      const double exponent = x * std::log(p);
      return exponent >= 50 ? DomainFailure() : std::exp(exponent);
    }
    case kGammaln: return SpecialFunction(specfun::sfGammaLn, x);
    case kHeaviside:
      TermError = kStepFunction;
      if (x == 0) return 0.5;
      return x < 0 ? 0 : 1;
    case kSinw: return std::sin(DegreesToRadians(x));
    case kCosw: return std::cos(DegreesToRadians(x));
    case kTanw: {
      const double a = DegreesToRadians(x);
      return std::cos(a) == 0 ? 0 : std::tan(a);
    }
    case kCotw: {
      const double a = DegreesToRadians(x);
      const double sine = std::sin(a);
      return sine == 0 ? 0 : std::cos(a) / sine;
    }
    case kArctanw: {
      const double a = std::atan(x);
      return a < 0 ? a + std::numbers::pi : a;
    }
    case kArcsinw: {
      if (std::fabs(x) > 1) return DomainFailure();
      if (std::fabs(x) == 1) return kHalfPi;
      const double a = std::atan(x / std::sqrt(1 - x * x));
      return a < 0 ? kHalfPi - a : a;
    }
    case kGsumme: return NormalDistribution(x);
    case kSn:
    case kCn:
    case kDn: {
      double sn, cn, dn;
      specfun::JacobiSnCnDn(x, 1 - termQ * termQ, sn, cn, dn);
      return code == kSn ? sn : code == kCn ? cn : dn;
    }
    case kEulerphi: {
      const std::optional<double> value = EulerTotient(x);
      if (!value) TermError = kSyntaxError;
      return value.value_or(0);
    }
    case kAi:
    case kBi: {
      double ai, bi;
      specfun::AiryAiBi(x, ai, bi);
      return code == kAi ? ai : bi;
    }
    case kArccot: return std::fabs(x) > 1e-10 ? std::atan(1 / x) : kHalfPi - std::atan(x);
    case kArcsec: {
      if (std::fabs(x) < 1) return DomainFailure();
      const double a = std::atan(std::sqrt((x - 1) * (x + 1)));
      return x > 0 ? a : std::numbers::pi - a;
    }
    case kDigamma: return SpecialFunction(specfun::sfDigamma, x);
    case kTime: return TimeOfDay(x);
    case kArccsc: return x > -1 && x < 1 ? DomainFailure() : std::asin(1 / x);
    case kCoth: {
      const double tanh = std::tanh(x);
      if (std::fabs(x) >= 50 || tanh == 0) {
        TermError = kSyntaxError;
        return TermLimit;
      }
      return 1 / tanh;
    }
    case kSz: return kHalfPi + std::asin(std::cos(x - std::numbers::pi));
    case kW5: return OddRoot(x, 5);
    default: return 0;  // IsFunctionCode admits only the codes above
  }
}

}  // namespace morvanta::term
