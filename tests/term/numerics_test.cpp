#include "term/numerics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "term/errors.h"

namespace morvanta::term {
namespace {

// Γ to 17 digits from 40-digit arithmetic, with the Abramowitz-Stegun
// polynomial and recurrence themselves evaluated the same way.
TEST(TermGamma, MatchesReferenceValuesAndThePolynomialItself) {
  struct Case {
    double x, exact, approximation;
  };
  const Case kCases[] = {
      {0.5, 1.772453850905516, 1.7724539918359375},    {5, 24, 24},
      {2.5, 1.329340388179137, 1.3293404938769531},    {1.3, 0.89747069630627719, 0.89747073406957363},
      {-0.5, -3.5449077018110321, -3.544907983671875}, {-2.5, -0.94530872048294188, -0.94530879564583333},
      {10.1, 454760.75144158595, 454760.64807368915},  {43, 1.4050061177528799e+51, 1.4050061177528799e+51},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    const std::optional<double> value = TermGamma(c.x);
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.approximation, 1e-14 * std::fabs(c.approximation));
    EXPECT_NEAR(*value, c.exact, 3e-7 * std::fabs(c.exact));
  }
}

TEST(TermGamma, RefusesPolesAndLargeArguments) {
  for (double x : {0.0, -1.0, -7.0, -1e300, 43.0000001, 1e10}) EXPECT_FALSE(TermGamma(x)) << x;
  EXPECT_TRUE(TermGamma(-7.5));
}

// Far below 0 the recurrence underflows; the result is a signed zero, reached
// without stepping x up to 1 one unit at a time.
TEST(TermGamma, FarNegativeArgumentsEndQuickly) {
  EXPECT_EQ(*TermGamma(-1e12 - 0.5), 0);
  EXPECT_EQ(*TermGamma(-4503599627370495.5), 0);
  EXPECT_TRUE(std::signbit(*TermGamma(-1000.5)));   // 1001 negative factors, as Γ < 0 there
  EXPECT_FALSE(std::signbit(*TermGamma(-1001.5)));  // 1002
}

// Si, Ci and Ei to 12 digits from 30- to 40-digit arithmetic; the series stop once a
// term changes the sum by less than 1e-4, and Ci carries Euler's constant as
// 0.57722.
TEST(SeriesIntegrals, MatchReferenceValues) {
  struct Case {
    double x, si, ci, ei;
  };
  const Case kCases[] = {
      {0.1, 0.0999444611083, -1.72786838666, -1.62281281397},
      {1, 0.946083070367, 0.337403922901, 1.89511781636},
      {5, 1.54993124494, -0.190029749657, 40.1852753558},
      {10, 1.65834759422, -0.0454564330045, 2492.22897624},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(*SineIntegral(c.x), c.si, 1e-4);
    EXPECT_NEAR(*CosineIntegral(c.x), c.ci, 1e-4);
    EXPECT_NEAR(*ExponentialIntegral(c.x), c.ei, 1e-4);
  }
  // Far out the power series cancel to nonsense (Si(49) came out as -2653);
  // the auxiliary functions take over from 20, on both sides of the switch.
  const Case kFar[] = {
      {19.99, 1.54778614241, 0.0442134490839, 0}, {20, 1.54824170104, 0.0444198208454, 0},
      {30, 1.56675654003, -0.0330324172821, 0},   {40, 1.58698511935, 0.0190200078962, 0},
      {49, 1.56506311674, -0.0195730908029, 0},   {49.99, 1.55167051692, -0.00582113320703, 0},
  };
  for (const Case& c : kFar) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(*SineIntegral(c.x), c.si, 1e-4);
    EXPECT_NEAR(*CosineIntegral(c.x), c.ci, 1e-4);
  }
  EXPECT_NEAR(*ExponentialIntegral(30), 368973209407.0, 1e-12 * 368973209407.0);
}

TEST(SeriesIntegrals, RefuseOutsideTheirIntervals) {
  for (double x : {0.0, -1.0, 50.0, 1e9}) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(SineIntegral(x));
    EXPECT_FALSE(CosineIntegral(x));
  }
  EXPECT_TRUE(SineIntegral(49.9));
  EXPECT_FALSE(ExponentialIntegral(40));
  EXPECT_FALSE(ExponentialIntegral(0));
  EXPECT_TRUE(ExponentialIntegral(39.9));
}

TEST(EulerTotient, CountsCoprimesOfTheNearestInteger) {
  struct Case {
    double x;
    double phi;
  };
  const Case kCases[] = {{1, 1}, {2, 1}, {10, 4}, {12, 4}, {9973, 9972}, {10000, 4000}, {2.5, 1}, {3.5, 2}};
  for (const Case& c : kCases) EXPECT_EQ(EulerTotient(c.x), c.phi) << c.x;
  for (double x : {0.0, -5.0, 0.4, 10001.0, 4294967297.0 + 10001}) EXPECT_FALSE(EulerTotient(x)) << x;
  EXPECT_EQ(EulerTotient(4294967296.0 + 10), 4);  // read modulo 2^32
  EXPECT_THROW(EulerTotient(1e19), TermFault);
}

TEST(Gcd, EuclidWithOneForAZeroOperand) {
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Gcd(18, 12), 6);
  EXPECT_EQ(Gcd(7, 13), 1);
  EXPECT_EQ(Gcd(0, 5), 1);
  EXPECT_EQ(Gcd(5, 0), 1);
  EXPECT_EQ(Gcd(-2147483647 - 1, -1), -1);
}

// Φ to 12 digits from 40-digit arithmetic.
TEST(NormalDistribution, ApproximatesPhiWithinThreeTimesTenToTheMinusFive) {
  struct Case {
    double x, phi;
  };
  const Case kCases[] = {
      {-2, 0.0227501319482}, {-0.5, 0.308537538726}, {0.3, 0.617911422189}, {1, 0.841344746069}, {3, 0.998650101968},
  };
  for (const Case& c : kCases) EXPECT_NEAR(NormalDistribution(c.x), c.phi, 3e-5) << c.x;
  EXPECT_EQ(NormalDistribution(0), 0.5);
  for (double x = 1e-9; x < 1e-6; x *= 1.7) EXPECT_FALSE(std::isnan(NormalDistribution(x))) << x;
}

TEST(DrawRandom, AdvancesTheStateOncePerDraw) {
  std::uint32_t state = 0;
  EXPECT_EQ(DrawRandom(state, 0), 1 / 4294967296.0);
  EXPECT_EQ(state, 1u);
  EXPECT_EQ(DrawRandom(state, 6), 0);  // floor(6·134775814 / 2^32)
  EXPECT_EQ(DrawRandom(state, 6), 5);  // floor(6·3698175007 / 2^32)
  state = 0xFFFFFFFFu;
  // n = 2^32 - 1 takes the upper half of n·state, state - 1, read as signed.
  EXPECT_EQ(DrawRandom(state, -1), static_cast<std::int32_t>(0xFFFFFFFFu * 134775813u));
  EXPECT_THROW(DrawRandom(state, 1e19), TermFault);
  EXPECT_EQ(state, 0xFFFFFFFFu * 134775813u + 1u);
}

TEST(TimeOfDay, StepsOf24ReducedArithmetically) {
  struct Case {
    double x, time;
  };
  const Case kCases[] = {
      {25, 1},      {48, 24},      {24, 24}, {0, 0},     {-1, 23},        {-24, 0},   {12.5, 12.5},
      {-0.5, 23.5}, {49.25, 1.25}, {-48, 0}, {1e20, 16}, {24 * 1e18, 24}, {-1e20, 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(TimeOfDay(c.x), c.time);
    EXPECT_FALSE(std::signbit(TimeOfDay(c.x)));
  }
  // Where steps of 24 are exact they and the reduction agree to the bit.
  for (double x : {1234567.891, -98765.4321, 24.000000000000004, -23.999999999999996, -1e-20}) {
    double stepped = x;
    while (stepped > 24) stepped -= 24;
    while (stepped < 0) stepped += 24;
    EXPECT_EQ(TimeOfDay(x), stepped) << x;
  }
}

}  // namespace
}  // namespace morvanta::term
