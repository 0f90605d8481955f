#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "formula/evaluator.h"
#include "tests/formula/compile_helpers.h"

namespace morvanta::formula {
namespace {

constexpr double L = ValueLimit;

struct ValueCase {
  const char* text;
  double value;
};

void ExpectValues(std::initializer_list<ValueCase> cases, const FormulaVariables& values = {}) {
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EvaluateOne(c.text, values), c.value);
  }
}

TEST(ApplyOperation, ReplacesFailuresByFixedValues) {
  ExpectValues({
      {"1/0", L},         {"-1/0", -L},       {"(0-1)/0", -L},
      {"0/0", 0},         {"ln(0)", -L},      {"ln(0-5)", -L},
      {"exp(1000)", L},   {"exp(0-1000)", 0}, {"sqrt(0-4)", 2},
      {"(0-8)^(1/3)", 0}, {"(0-2)^3", -8},    {"0^0", 1},
      {"0^(0-1)", 0},     {"0^(0-1/2)", 0},   {"10^20", L},
      {"cosh(20000)", 0}, {"cosh(100)", L},   {"sinh(0-100)", -L},
      {"tan(pi/2)", L},   {"k", 0},           {"pi", std::numbers::pi},
  });
}

TEST(ApplyOperation, ClampsAllButSineCosineAndAbs) {
  ExpectValues({
      {"1073741823+1", L},
      {"0-1073741823-1", -L},
      {"1073741823*1073741823", L},
      {"-(1073741823*2)", -L},
      {"arctan(1073741823)", std::atan(1073741823.0)},
      {"sin(pi/2)", 1},
      {"abs(0-7)", 7},
  });
  // Operands that are already beyond the limit pass through abs and sin untouched.
  FormulaVariables huge;
  huge.p = -1e300;
  EXPECT_EQ(EvaluateOne("abs(p)", huge), 1e300);
  EXPECT_EQ(EvaluateOne("p", huge), -1e300);
}

// The thresholds sit at the edge of the 80-bit extended range (about 1.19e4932),
// far beyond where a double would overflow.
TEST(ApplyOperation, FailsOnlyBeyondTheExtendedRange) {
  ExpectValues({
      {"2^16383", L},       {"2^16384", 0},        {"2^(0-16000)", 0},     {"10^4932", L},         {"10^4933", 0},
      {"10^(49315/10)", L}, {"10^(49325/10)", 0},  {"cosh(11356)", L},     {"cosh(11357)", 0},     {"sinh(11356)", L},
      {"sinh(11357)", 0},   {"sinh(0-11355)", -L}, {"sinh(0-11360)", 0},   {"cosh(0-11355)", L},   {"cosh(0-11360)", 0},
      {"exp(11357)", L},    {"exp(0-11357)", 0},   {"(1/2)^(0-16383)", L}, {"(1/2)^(0-16384)", 0},
  });
}

// At each threshold of the extended range and one double past it: e^a for
// sinh and cosh, and 2f·e^-a for negative a; b·ln a for a power whose result
// leaves the double range (4^b: b·ln 4 = 2b·ln 2 against 16384·ln 2).
TEST(ApplyOperation, ExtendedRangeThresholdsAtTheLastDouble) {
  constexpr double kHigh = 11356.523406294144;  // the last double below 16384·ln 2
  constexpr double kLow = -11357.216553474704;  // the last double above -16385·ln 2
  const double aboveHigh = std::nextafter(kHigh, 2 * kHigh);
  const double belowLow = std::nextafter(kLow, 2 * kLow);
  struct Case {
    std::int32_t token;
    double a, b, value;
  };
  const Case kCases[] = {
      {kCosh, kHigh, 0, L},
      {kCosh, aboveHigh, 0, 0},
      {kSinh, kHigh, 0, L},
      {kSinh, aboveHigh, 0, 0},
      {kCosh, kLow, 0, L},
      {kCosh, belowLow, 0, 0},
      {kSinh, kLow, 0, -L},
      {kSinh, belowLow, 0, 0},
      {kCosh, 11356, 0, L},
      {kSinh, 11356, 0, L},
      {kCosh, 710, 0, L},
      {kSinh, -710, 0, -L},
      {kPower, 10, 4931.5, L},
      {kPower, 10, 4932.5, 0},
      {kPower, 4, 8192 - 0x1p-30, L},
      {kPower, 4, 8192 + 0x1p-30, 0},
      {kPower, 0.25, -8192 + 0x1p-30, L},
      {kPower, 0.25, -8192 - 0x1p-30, 0},
      {kPower, 1e-310, -1.5, L},
  };
  for (const Case& c : kCases) {
    const std::string_view name = FormulaTokens[static_cast<std::size_t>(c.token)].text;
    SCOPED_TRACE(testing::Message() << name << " " << c.a << " " << c.b);
    EXPECT_EQ(ApplyOperation(c.token, c.a, c.b, {}), c.value);
  }
}

// Each operation rounds twice, to the 64 bits of the extended type and then
// to a double. 1 + 2^-53·(1 + 2^-27) comes to the tie 1 + 2^-53 in 64 bits,
// which then goes to the even 1; rounded once, as double arithmetic would,
// it is 1 + 2^-52.
TEST(ApplyOperation, RoundsThroughTheExtendedType) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "long double has 113 bits on WebAssembly: the sum is exact there and rounds once, up";
#endif
  ExpectValues({{"1+(1+1/134217728)/536870912/16777216", 1}});
}

// A sum, difference, product or quotient of two doubles is the extended
// result rounded once to a double and clamped, however the platform gets
// there (where long double is wide enough, through double arithmetic):
// across the range, at its subnormal end, and past the double range, which
// the extended one still holds.
TEST(ApplyOperation, BasicOperationsRoundTheExtendedResult) {
  const double kOperands[] = {0x1p-1074, -0x1.8p-1073, 3e-310,      1e-300,  0.1,   1.0 / 3, 1 + 0x1p-52,
                              -7,        1073741823,   -1073741824, 6.02e23, 1e300, -1.7e308};
  const std::int32_t kOperations[] = {kPlus, kMinus, kTimes, kDivide};
  for (const double a : kOperands)
    for (const double b : kOperands)
      for (const std::int32_t operation : kOperations) {
        const long double x = a;
        const long double exact = operation == kPlus    ? x + b
                                  : operation == kMinus ? x - b
                                  : operation == kTimes ? x * b
                                                        : x / b;
        const double expected = exact > L ? L : exact < -L ? -L : static_cast<double>(exact);
        SCOPED_TRACE(testing::Message() << FormulaTokens[static_cast<std::size_t>(operation)].text << " " << a << " "
                                        << b);
        EXPECT_EQ(ApplyOperation(operation, a, b, {}), expected);
      }
  // Quotients past the double range keep their sign.
  EXPECT_EQ(ApplyOperation(kDivide, 1e300, -1e-300, {}), -L);
  EXPECT_EQ(ApplyOperation(kDivide, -1e300, -1e-300, {}), L);
  // Halfway between 0 and the least subnormal, to even.
  EXPECT_EQ(ApplyOperation(kDivide, 0x1p-1074, 2, {}), 0);
  EXPECT_EQ(ApplyOperation(kDivide, 0x1.8p-1073, 2, {}), 0x1p-1073);
}

// Sine, cosine, sinh and cosh round correctly, one operation alone and over
// the lanes of a walk, where an argument comes again: at arguments where a
// double sine or cosine of another library (musl's) misses by an ulp, and
// where sinh and cosh from a double exponential would. The values are the
// 113-bit ones rounded to a double.
TEST(ApplyOperation, SinesAndCosinesRoundCorrectly) {
  struct Case {
    std::int32_t token;
    double a, value;
  };
  const Case kCases[] = {
      {kCos, -0x1.120b25c9c0feep+0, 0x1.eb36b23b8bc35p-2},   {kSin, -0x1.611074a2a1ab2p+1, -0x1.7ef00d900fd87p-2},
      {kCos, 0x1.17977e18e22f6p+1, -0x1.26c7fa23f0d69p-1},   {kSin, -0x1.6c10b196b99fap+1, -0x1.2c00b680be125p-2},
      {kSin, -0x1.ed318e6e8a4ccp-1, -0x1.a4623852e1c87p-1},  {kCos, 0x1.52438432e3afp+1, -0x1.c1971a41cd63ap-1},
      {kCos, -0x1.4f2cba94d57acp+1, -0x1.bb8c465f2d65bp-1},  {kCosh, 0x1.2c8d9558c573cp+1, 0x1.51f30115d7061p+2},
      {kSinh, -0x1.13a6791d07d5ap+1, -0x1.0ff81bf6118f4p+2}, {kCosh, 0x1.0569eda545a6p+0, 0x1.917acffb91671p+0},
      {kSinh, 0x1.16df1ebfbe6bp-1, 0x1.24ddbe7bea3dep-1},    {kCosh, 0x1.ea94a45f668cp+0, 0x1.bc5c19e2f4684p+1},
      {kSinh, 0x1.b961bd42520fp-1, 0x1.f21eb5f77682bp-1},
  };
  for (const Case& c : kCases) {
    const std::string_view name = FormulaTokens[static_cast<std::size_t>(c.token)].text;
    SCOPED_TRACE(testing::Message() << name << " " << c.a);
    EXPECT_EQ(ApplyOperation(c.token, c.a, 0, {}), c.value);
    LaneWalk walk(CompileOne(std::string(name) + "(u)"));
    const double u[] = {c.a, 0.5, c.a, -0.0, c.a};
    double lanes[std::size(u)];
    walk.Evaluate(std::size(u), {u, u, u, u}, {}, lanes);
    EXPECT_EQ(lanes[0], c.value);
    EXPECT_EQ(lanes[4], c.value);
  }
}

// The clamps from both sides: the exponential's at ln ValueLimit (about
// 20.794), sinh's and cosh's at ln(2·ValueLimit) (about 21.488), and the
// clamp of a sum or a power, which a following operation shows.
TEST(ApplyOperation, ClampsFromBothSides) {
  const ValueCase kCases[] = {
      {"exp(2079/100)", std::exp(20.79)},
      {"exp(2080/100)", L},
      {"exp(20)", std::exp(20.0)},
      {"exp(21)", L},
      {"sinh(2148/100)", std::sinh(21.48)},
      {"sinh(2149/100)", L},
      {"sinh(0-2148/100)", -std::sinh(21.48)},
      {"sinh(0-2149/100)", -L},
      {"cosh(2148/100)", std::cosh(21.48)},
      {"cosh(2149/100)", L},
      {"(1073741822+1)-1", 1073741822},
      {"(1073741823+1)-1", 1073741822},
      {"(0-1073741823-1)+1", -1073741822},
      {"2^29", 536870912},
      {"2^30-1", 1073741822},
      {"(0-2)^29", -536870912},
      {"(0-2)^31+1", -1073741822},
  };
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(EvaluateOne(c.text), c.value);
  }
}

TEST(ApplyOperation, PowerRules) {
  ExpectValues({
      {"0^3", 0},
      {"(0-3)^0", 1},
      {"(0-2)^(0-3)", -0.125},
      {"2^10", 1024},
      {"4^(1/2)", 2},
      {"2^(0-1)", 0.5},
      {"(0-2)^16383", -L},
      {"(0-2)^16385", 0},
  });
  // Exponents beyond 32 bits are no longer taken as integers: a negative base fails.
  FormulaVariables values;
  values.p = 2147483647;
  EXPECT_EQ(EvaluateOne("(0-1)^p", values), -1);
  values.p = 2147483648;
  EXPECT_EQ(EvaluateOne("(0-1)^p", values), 0);
}

TEST(ApplyOperation, NamedValuesReadTheVariables) {
  FormulaVariables values;
  values.p = 1.5;
  values.q = 2.5;
  values.r = 3.5;
  values.x = 4.5;
  values.y = 5.5;
  values.u = 6.5;
  values.v = 7.5;
  values.t = 8.5;
  ExpectValues(
      {{"p", 1.5}, {"q", 2.5}, {"r", 3.5}, {"x", 4.5}, {"y", 5.5}, {"u", 6.5}, {"v", 7.5}, {"t", 8.5}, {"k", 0}},
      values);
}

// Hand-built code arrays, walked to their end, against values worked out by hand.
TEST(EvaluateCode, WalksHandBuiltCode) {
  FormulaVariables values;
  values.u = 2;
  values.v = 3;
  struct CodeCase {
    ParseArrayType code;
    double value;
  };
  const CodeCase kCases[] = {
      {{5, 27, 28}, 5},            // u+v
      {{5, 6, 27, 28, 0, 1}, 0},   // (u-v)+1
      {{6, 27, 5, 28, 0, 1}, -2},  // u-(v+1)
      {{7, 5, 0, 6, 7, 0, 3, 17, 27, 17, 28}, (6 + 3 * std::cos(2.0)) * std::cos(3.0)},
      {{13, 0, 2, 13, 0, 3, 0, 2}, 512},  // 2^(3^2)
      {{13, 13, 0, 2, 0, 3, 0, 2}, 64},   // (2^3)^2
      {{15, 13, 27, 0, 2}, -4},           // -(u^2)
      {{8, 28, 27}, 1.5},                 // v/u
      {{0, 1073741823}, 1073741823},
  };
  for (const CodeCase& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.code));
    std::int32_t index = 0;
    EXPECT_DOUBLE_EQ(EvaluateCode(c.code, index, values), c.value);
    EXPECT_EQ(index, static_cast<std::int32_t>(c.code.size()));
  }
  EXPECT_EQ(EvaluateOne("2^3^2"), 512);
  EXPECT_EQ(EvaluateOne("u-v+1", values), 0);
}

TEST(EvaluateCode, StartsAtTheGivenIndexAndStopsAfterItsExpression) {
  const ParseArrayType code = {5, 7, 0, 2, 27, 16, 28};  // 2u + sin v
  FormulaVariables values;
  values.u = 5;
  std::int32_t index = 1;
  EXPECT_EQ(EvaluateCode(code, index, values), 10);
  EXPECT_EQ(index, 5);
}

}  // namespace
}  // namespace morvanta::formula
