#include "specfun/gamma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvanta::specfun {
namespace {

using Routine = double (*)(double, bool&);

// The value of an argument the routine must accept.
double Accepted(Routine routine, double x) {
  bool failed = false;
  const double value = routine(x, failed);
  EXPECT_FALSE(failed) << x;
  return value;
}

bool Refused(Routine routine, double x) {
  bool failed = false;
  return routine(x, failed) == 0 && failed;
}

double GammaLnOf(double x) { return Accepted(GammaLn, x); }
bool GammaLnRefuses(double x) { return Refused(GammaLn, x); }
double DigammaOf(double x) { return Accepted(Digamma, x); }
bool DigammaRefuses(double x) { return Refused(Digamma, x); }

// ln Γ and ψ to 17 digits from 40-digit arithmetic, and the six-term
// approximation itself evaluated the same way: the first pins the accuracy,
// the second every coefficient.
TEST(GammaLn, MatchesReferenceValuesAndTheApproximationItself) {
  struct Case {
    double x, exact, approximation;
  };
  const Case kCases[] = {
      {0.5, 0.57236494292470009, 0.57236494291338178},
      {1, 0, -3.4136213754492915e-11},
      {2, 0, -7.818852639171103e-11},
      {3.7, 1.4280723266653879, 1.4280723265339894},
      {10, 12.80182748008147, 12.80182747988008},
      {20.5, 40.831500974530798, 40.831500974326035},
      {-1.5, 0.86004701537648101, 0.86004701043340859},
      {-3.5, -1.309006684993042, -1.3090488583652734},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    const double value = GammaLnOf(c.x);
    EXPECT_NEAR(value, c.approximation, 1e-13 * std::max(1.0, std::fabs(c.approximation)));
    EXPECT_NEAR(value, c.exact, c.x > 0 ? 2.1e-10 : 5e-5);
  }
}

TEST(GammaLn, RefusesOutsideItsDomainAndWhereGammaIsNegative) {
  EXPECT_FALSE(GammaLnRefuses(20.5));  // x - 1 + 5.5 = 25 exactly is the last accepted point
  EXPECT_TRUE(GammaLnRefuses(20.5000001));
  EXPECT_TRUE(GammaLnRefuses(-4.5));
  EXPECT_TRUE(GammaLnRefuses(-4.4999));  // Γ < 0 on (-5, -4)
  EXPECT_FALSE(GammaLnRefuses(-3.0001));
  for (double pole : {0.0, -1.0, -2.0, -3.0, -4.0}) EXPECT_TRUE(GammaLnRefuses(pole)) << pole;
  for (double negativeGamma : {-0.5, -2.5, -4.25}) EXPECT_TRUE(GammaLnRefuses(negativeGamma)) << negativeGamma;
  EXPECT_TRUE(GammaLnRefuses(1e-17));  // x - 1 rounds to -1
}

TEST(GammaLn, StepsByTheLogarithm) {
  for (double x = 0.25; x < 19.5; x += 0.75) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(GammaLnOf(x + 1) - GammaLnOf(x), std::log(x), 4e-10);
  }
}

TEST(Digamma, MatchesReferenceValues) {
  struct Case {
    double x, exact, tolerance;
  };
  const Case kCases[] = {
      {0.5, -1.9635100260214235, 1e-14},   {0.001, -1000.5755719318103, 1e-10}, {2, 0.42278433509846714, 1e-14},
      {7.25, 1.910453526883736, 1e-14},    {19.5, 2.9445543434255953, 1e-14},   {100, 4.6001618527380874, 1e-14},
      {-0.5, 0.036489973978576521, 1e-13}, {-2.5, 1.1031566406452432, 1e-13},   {-1.999999, -999999.07721276997, 1e-3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(DigammaOf(c.x), c.exact, c.tolerance);
  }
  EXPECT_EQ(DigammaOf(1), -0.5772156649015329);
  EXPECT_EQ(DigammaOf(1e-6), -0.57721566490153286 - 1e6);
}

TEST(Digamma, StepsByTheReciprocal) {
  for (double x = 0.125; x < 30; x += 1.375) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(DigammaOf(x + 1) - DigammaOf(x), 1 / x, 1e-13 * (1 + 1 / x));
  }
}

TEST(Digamma, RefusesPolesOneSidedAndArgumentsBelowTheDoubleRange) {
  EXPECT_TRUE(DigammaRefuses(0));
  EXPECT_TRUE(DigammaRefuses(-2));
  EXPECT_TRUE(DigammaRefuses(-2.000001));
  EXPECT_FALSE(DigammaRefuses(-1.999999));
  EXPECT_TRUE(DigammaRefuses(-1e300));  // integral, as every double of that size
  EXPECT_TRUE(DigammaRefuses(5e-309));  // 1/x overflows
  EXPECT_TRUE(DigammaRefuses(4.9e-324));
  EXPECT_NEAR(DigammaOf(6e-309), -1.0 / 6e-309, 1e295);
}

TEST(Digamma, LeavesAnEarlierRefusalSet) {
  bool failed = true;
  Digamma(2, failed);
  EXPECT_TRUE(failed);
  GammaLn(2, failed);
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace morvanta::specfun
