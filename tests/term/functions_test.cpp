#include "term/functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "term/interpreter.h"
#include "term_cases.h"

namespace morvanta::term {
namespace {

using std::numbers::pi;
const double kJ0AtZero = 57568490574.0 / 57568490411.0;

TEST(FunctionNames, EveryNameIsFoundAtItsCode) {
  struct Name {
    std::string_view name;
    std::int32_t code;
  };
  const Name kNames[] = {
      {"SQR", kSqr},
      {"SQRT", kSqrt},
      {"EXP", kExp},
      {"LN", kLn},
      {"ABS", kAbs},
      {"SI", kSi},
      {"SIN", kSin},
      {"COS", kCos},
      {"TAN", kTan},
      {"ARCCOS", kArccos},
      {"LG", kLg},
      {"ARCTAN", kArctan},
      {"SINH", kSinh},
      {"COSH", kCosh},
      {"TANH", kTanh},
      {"INT", kInt},
      {"SGN", kSgn},
      {"F1", kF1},
      {"F2", kF2},
      {"F3", kF3},
      {"F4", kF4},
      {"COT", kCot},
      {"LD", kLd},
      {"ARCSIN", kArcsin},
      {"ARSINH", kArsinh},
      {"ARCOSH", kArcosh},
      {"ARTANH", kArtanh},
      {"SEC", kSec},
      {"GAMMA", kGamma},
      {"GAUSS", kGauss},
      {"MCARLO", kMcarlo},
      {"CI", kCi},
      {"EI", kEi},
      {"BETA", kBeta},
      {"BESSJ0", kBessj0},
      {"BESSJ1", kBessj1},
      {"WURZEL", kWurzel},
      {"WURZEL3", kWurzel3},
      {"EHOCH", kEhoch},
      {"WURZEL4", kWurzel4},
      {"W3", kW3},
      {"W4", kW4},
      {"LOG", kLog},
      {"CSC", kCsc},
      {"WP", kWp},
      {"F5", kF5},
      {"VORZEICHEN", kVorzeichen},
      {"FRAC", kFrac},
      {"EXPP", kExpp},
      {"GAMMALN", kGammaln},
      {"HEAVISIDE", kHeaviside},
      {"SINW", kSinw},
      {"COSW", kCosw},
      {"TANW", kTanw},
      {"COTW", kCotw},
      {"ARCTANW", kArctanw},
      {"ARCSINW", kArcsinw},
      {"GSUMME", kGsumme},
      {"SN", kSn},
      {"CN", kCn},
      {"DN", kDn},
      {"EULERPHI", kEulerphi},
      {"AI", kAi},
      {"BI", kBi},
      {"ARCCOT", kArccot},
      {"ARCSEC", kArcsec},
      {"DIGAMMA", kDigamma},
      {"TIME", kTime},
      {"ARCCSC", kArccsc},
      {"COTH", kCoth},
      {"SZ", kSz},
      {"W5", kW5},
  };
  EXPECT_EQ(FunctionNames.size(), 369u);
  EXPECT_EQ(std::size(kNames), 72u);
  for (const Name& n : kNames) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(FunctionPosition(n.name), n.code);
    EXPECT_EQ(FunctionNames.substr(static_cast<std::size_t>(n.code) - 1, n.name.size()), n.name);
  }
}

TEST(CallFunction, ShortenedNamesSelectTheFirstNameThatBeginsWithThem) {
  const TermCase kCases[] = {
      {"S(0.5)", 0.25, 0},  // SQR
      {"SQ(3)", 9, 0},
      {"E(1)", 2.718281828459045, 0},  // EXP
      {"EX(0)", 1, 0},
      {"L(1)", 0, 0},   // LN
      {"A(-2)", 2, 0},  // ABS
      {"C(0)", 1, 0},   // COS
      {"CO(0)", 1, 0},
      {"AR(1)", 0, 0},  // ARCCOS
      {"ARC(1)", 0, 0},
      {"F(1)", 0, 1},  // F1, empty
      {"W(9)", 3, 0},  // WURZEL
      {"WU(9)", 3, 0},
      {"GA(5)", 24, 0},  // GAMMA
      {"BESSJ(0)", kJ0AtZero, 0},
      {"TI(25)", 1, 0},  // TIME
      // Found only inside another name: no function, the argument is not read.
      {"T(1)", 0, 1},
      {"N(1)", 0, 1},
      {"G(1)", 0, 1},
      {"H(1)", 0, 1},
      {"I(1)", 0, 1},
      {"LO(8)", 0, 1},
      {"HE(1)", 0, 1},
      {"COSINUS(0)", 0, 1},
      {"FOO(1)", 0, 1},
      {"1+FOO(1)+5", 1, 1},
      // No bracket after the name: no argument, and nothing after it is read.
      {"2*SIN", 0, 1},
      {"SIN", 0, 1},
      {"2+S", 2, 1},
      {"SIN+1", 0, 1},
  };
  ExpectTerms(kCases);
}

TEST(CallFunction, ElementaryRows) {
  const TermCase kCases[] = {
      {"SQR(3)", 9, 0},
      {"SQR(10000000000)", TermLimit, 0},
      {"SQR(0-10000000000)", TermLimit, 0},
      {"SQRT(2)", 1.4142135623730951, 0},
      {"SQRT(-1)", 0, 2},
      {"WURZEL(16)", 4, 0},
      {"WURZEL(-1)", 0, 2},
      {"EXP(1)", 2.718281828459045, 0},
      {"EXP(200)/EXP(199)", 1, 0},
      {"EXP(200)", TermLimit, 4},
      {"EXP(-200)", std::exp(-100.0), 0},
      {"EHOCH(2)", std::exp(2.0), 0},
      {"LN(\xC9)", 1, 0},
      {"LN(0)", 0, 2},
      {"LN(-1)", 0, 2},
      {"LG(1000)", std::log(1000.0) * 0.4342944819033, 0},
      {"LG(0)", 0, 2},
      {"LD(8)", std::log(8.0) * 1.442695040889, 0},
      {"LD(-8)", 0, 2},
      {"LOG(8;2)", 3, 0},
      {"LOG(8)", 0, 2},  // P is 0 at the start of a run
      {"LOG(8;1)", 0, 2},
      {"LOG(0;2)", 0, 2},
      {"LOG(8;-2)", 0, 2},
      {"ABS(-2.5)", 2.5, 0},
      {"SGN(-3)", -1, 0},
      {"SGN(0)", 0, 0},
      {"VORZEICHEN(5)", 1, 0},
      {"INT(2.7)", 2, 3},
      {"INT(-2)", -3, 3},
      {"INT(-2.5)", -3, 3},  // -3.5 truncated
      {"FRAC(2.75)", 0.75, 0},
      {"FRAC(-2.75)", -0.75, 0},
      {"FRAC(10000000000)", 0, 2},
      {"HEAVISIDE(0)", 0.5, 3},
      {"HEAVISIDE(-2)", 0, 3},
      {"HEAVISIDE(3)", 1, 3},
      {"W3(-8)", -2, 0},
      {"WURZEL3(-8)", -2, 0},
      {"W3(0)", 0, 0},
      {"W4(16)", 2, 0},
      {"WURZEL4(0)", 0, 0},
      {"W4(-16)", 0, 2},
      {"W5(32)", 2, 0},
      {"W5(-32)", -2, 0},
      {"WP(27;3)", 3, 0},
      {"WP(8;-3)", 0.5, 0},
      {"WP(8;0)", 0, 2},
      {"WP(0;2)", 0, 2},
      {"WP(8;0.01)", 0, 2},  // ln 8 / 0.01 is 208
      {"EXPP(3;2)", 8, 0},
      {"EXPP(3;-2)", 0, 2},
      {"EXPP(100;2)", 0, 2},  // 100·ln 2 passes 50
  };
  ExpectTerms(kCases);
}

TEST(CallFunction, TrigonometricAndHyperbolicRows) {
  const TermCase kCases[] = {
      {"SIN(PI/2)", 1, 0},
      {"SIN(10000000000000000000)", 0, 0},  // beyond 2^63
      {"COS(PI)", -1, 0},
      {"COS(10000000000000000000)", 0, 0},
      {"TAN(PI/4)", std::tan(pi / 4), 0},
      {"TAN(PI/2)", TermLimit, 4},  // cos(π/2) is 6e-17, not 0
      {"COT(0)", 0, 0},
      {"COT(PI/4)", std::cos(pi / 4) / std::sin(pi / 4), 0},
      {"SEC(0)", 1, 0},
      {"CSC(PI/2)", 1, 0},
      {"CSC(0)", 0, 2},
      {"SINW(90)", 1, 0},
      {"COSW(180)", -1, 0},
      {"TANW(45)", std::tan(45 * pi / 180), 0},
      {"COTW(0)", 0, 0},
      {"COTW(45)", std::cos(pi / 4) / std::sin(pi / 4), 0},
      {"ARCSIN(1)", pi / 2, 0},
      {"ARCSIN(-1)", -pi / 2, 0},
      {"ARCSIN(0.5)", std::asin(0.5), 0},
      {"ARCSIN(1.5)", 0, 2},
      {"ARCCOS(-1)", pi, 0},
      {"ARCCOS(1.01)", 0, 2},
      {"ARCTAN(1)", pi / 4, 0},
      {"ARCCOT(0)", pi / 2, 0},
      {"ARCCOT(1)", pi / 4, 0},
      {"ARCCOT(-1)", -pi / 4, 0},
      {"ARCSEC(2)", pi / 3, 0},
      {"ARCSEC(-2)", 2 * pi / 3, 0},
      {"ARCSEC(0.5)", 0, 2},
      {"ARCSEC(1)", 0, 0},
      {"ARCSEC(-1)", pi, 0},
      {"ARCCSC(2)", pi / 6, 0},
      {"ARCCSC(1)", pi / 2, 0},
      {"ARCCSC(-1)", -pi / 2, 0},
      {"ARCCSC(0.5)", 0, 2},
      {"ARCTANW(-1)", 3 * pi / 4, 0},
      {"ARCTANW(1)", pi / 4, 0},
      {"ARCSINW(-0.5)", 2 * pi / 3, 0},
      {"ARCSINW(0.5)", pi / 6, 0},
      {"ARCSINW(-1)", pi / 2, 0},
      {"ARCSINW(2)", 0, 2},
      {"SZ(0)", 0, 0},
      {"SZ(PI)", pi, 0},
      {"SZ(2*PI)", 0, 0},
      {"SZ(PI/2)", pi / 2, 0},
      {"SINH(1)", std::sinh(1.0), 0},
      {"SINH(60)", TermLimit, 0},
      {"SINH(-60)", TermLimit, 0},
      {"COSH(1)", std::cosh(1.0), 0},
      {"COSH(60)", TermLimit, 2},
      {"TANH(1)", std::tanh(1.0), 0},
      {"TANH(60)", TermLimit, 1},
      {"COTH(1)", 1 / std::tanh(1.0), 0},
      {"COTH(0)", TermLimit, 1},
      {"COTH(-50)", TermLimit, 1},
      {"ARSINH(1)", std::asinh(1.0), 0},
      {"ARSINH(-1)", std::asinh(-1.0), 0},
      {"ARSINH(-100000000)", std::asinh(-1e8), 0},  // no cancellation for negative arguments
      {"ARCOSH(2)", std::acosh(2.0), 0},
      {"ARCOSH(0.5)", 0, 2},
      {"ARTANH(0.5)", std::atanh(0.5), 0},
      {"ARTANH(1)", 0, 2},
  };
  ExpectTerms(kCases);
}

// The degree functions take (x·π)/180; the values are that computation in
// double arithmetic, worked out apart from the interpreter. The other order,
// x·(π/180), misses each row in the last bit at least (TANW(10000000000) in
// the seventh digit), so the rows compare exactly.
#ifdef __EMSCRIPTEN__
constexpr bool kBrowserTan = true;
#else
constexpr bool kBrowserTan = false;
#endif
TEST(CallFunction, DegreeFunctionsMultiplyByPiBeforeDividing) {
  const TermCase kCases[] = {
      {"SINW(10000000000)", -0.984807756207572, 0}, {"COSW(10000000000)", 0.17364815954511975, 0},
      {"TANW(10000000000)", -5.671282429870414, 0}, {"COTW(10000000000)", -0.1763269617349756, 0},
      {"SINW(3)", 0.05233595624294383, 0},          {"TANW(3)", 0.052407779283041196, 0},
      {"SINW(57)", 0.8386705679454239, 0},          {"COSW(57)", 0.5446390350150272, 0},
      {"TANW(57)", 1.5398649638145827, 0},          {"COTW(57)", 0.6494075931975107, 0},
      {"COSW(89)", 0.017452406437283376, 0},        {"TANW(89)", 57.289961630759876, 0},
      {"COTW(89)", 0.01745506492821745, 0},         {"SINW(100000)", -0.9848077530122566, 0},
  };
  for (const TermCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TermInterpreter interpreter;
    const double value = interpreter.EvaluateTerm(c.text, 1);
    // The browser's C library rounds tan(3°) and tan(57°) the other way in
    // the last bit; the other order of the product still misses by far more.
    if (kBrowserTan && c.text.starts_with("TANW"))
      EXPECT_NEAR(value, c.value, std::abs(c.value) * 1e-15);
    else
      EXPECT_EQ(value, c.value);
    EXPECT_EQ(interpreter.TermError, c.error);
  }
  // 10^308 is a double, its product with π is not; a quarter of it is.
  const std::string huge = "1" + std::string(308, '0');
  for (const std::string name : {"SINW", "COSW", "TANW", "COTW"}) {
    SCOPED_TRACE(name);
    TermInterpreter interpreter;
    EXPECT_NO_THROW(interpreter.EvaluateTerm(name + "(" + huge + "/4)", 1));
    try {
      interpreter.EvaluateTerm(name + "(" + huge + ")", 1);
      ADD_FAILURE() << "no TermFault";
    } catch (const TermFault& fault) {
      EXPECT_EQ(fault.Kind(), FaultKind::kOverflow);
    }
  }
}

// Each limit of a domain or a range from both sides, as the TermError it
// leaves: a row just inside, then one just outside (or exactly on a limit
// that is refused). Where both sides would leave the same code, the text
// makes the difference show: a division by EXP(100) brings a value past
// TermLimit back below it, a square root shows the sign.
TEST(CallFunction, DomainEdgesFromBothSides) {
  struct Edge {
    std::string_view text;
    int error;
  };
  const Edge kEdges[] = {
      {"SQR(9999999999)", 4},
      {"SQR(10000000000)", 0},  // TermLimit itself from there on
      {"SQRT(0)", 0},
      {"SQRT(-0.0000001)", 2},
      {"W4(0)", 0},
      {"W4(-0.0000001)", 2},
      {"LN(0.0000001)", 0},
      {"LN(0)", 2},
      {"LG(0.0000001)", 0},
      {"LG(0)", 2},
      {"LD(0.0000001)", 0},
      {"LD(0)", 2},
      {"LOG(0.0000001;2)", 0},
      {"LOG(0;2)", 2},
      {"LOG(8;0.0000001)", 0},
      {"LOG(8;0)", 2},
      {"LOG(8;1.0000001)", 0},
      {"LOG(8;1)", 2},
      {"ARCSIN(1)", 0},
      {"ARCSIN(1.0000001)", 2},
      {"ARCSIN(-1)", 0},
      {"ARCSIN(-1.0000001)", 2},
      {"ARCCOS(1)", 0},
      {"ARCCOS(1.0000001)", 2},
      {"ARCCOS(-1)", 0},
      {"ARCCOS(-1.0000001)", 2},
      {"ARCSINW(1)", 0},
      {"ARCSINW(1.0000001)", 2},
      {"ARCSINW(-1)", 0},
      {"ARCSINW(-1.0000001)", 2},
      {"ARCSEC(1)", 0},
      {"ARCSEC(0.9999999)", 2},
      {"ARCSEC(-1)", 0},
      {"ARCSEC(-0.9999999)", 2},
      {"ARCCSC(1)", 0},
      {"ARCCSC(0.9999999)", 2},
      {"ARCCSC(-1)", 0},
      {"ARCCSC(-0.9999999)", 2},
      {"ARCOSH(1)", 0},
      {"ARCOSH(0.9999999)", 2},
      {"ARTANH(0.9999999)", 0},
      {"ARTANH(1)", 2},
      {"ARTANH(-0.9999999)", 0},
      {"ARTANH(-1)", 2},
      {"SQRT(SINH(-49.9))", 2},
      {"SQRT(SINH(-50))", 0},  // TermLimit from 50 on, for either sign
      {"COSH(49.9)/EXP(100)", 0},
      {"COSH(50)", 2},
      {"TANH(49.9)", 0},
      {"TANH(50)", 1},
      {"TANH(-49.9)", 0},
      {"TANH(-50)", 1},
      {"COTH(49.9)", 0},
      {"COTH(50)", 1},
      {"GAUSS(50)", 0},
      {"GAUSS(50.0001)", 4},
      {"GAUSS(-50)", 0},
      {"GAUSS(-50.0001)", 4},
      {"GAMMA(43)/EXP(100)", 0},
      {"GAMMA(43.0001)/EXP(100)", 4},
      {"SI(0.0000001)", 0},
      {"SI(0)", 2},
      {"SI(49.9999)", 0},
      {"SI(50)", 2},
      {"CI(0.0000001)", 0},
      {"CI(0)", 2},
      {"CI(49.9999)", 0},
      {"CI(50)", 2},
      {"EI(0.0000001)", 0},
      {"EI(0)", 2},
      {"EI(39.9999)/EXP(100)", 0},
      {"EI(40)", 2},
      {"EULERPHI(0.6)", 0},
      {"EULERPHI(0.4)", 1},
      {"EULERPHI(10000.4)", 0},
      {"EULERPHI(10000.6)", 1},
      {"FRAC(9999999999.5)", 0},
      {"FRAC(10000000000)", 2},
      {"WP(0.0000001;2)", 0},
      {"WP(0;2)", 2},
      {"WP(EXP(-12.4);0.25)", 0},
      {"WP(EXP(-12.5);0.25)", 2},  // ln x / P reaches -50
      {"EXPP(1;0.0000001)", 0},
      {"EXPP(1;-0.0000001)", 2},
      {"EXPP(49.9;\xC9)/EXP(100)", 0},
      {"EXPP(50;\xC9)", 2},
      // The operators' limits.
      {"\xC9^15.9", 0},
      {"\xC9^16.1", 2},
      {"\xC9\\(1/14.9)", 0},
      {"\xC9\\(1/15.1)", 2},
      {"(0-\xC9)^-15", 0},
      {"(0-\xC9)^-16", 2},
      {"36~18", 0},
      {"37~18", 2},
      {"10^10", 0},
      {"10^11", 4},
      {"9999999999*1", 0},
      {"10000000000*1", 2},
      {"0#(0-1)", 0},
      {"(0-0.0000001)#1", 2},
      {"10000000000", 0},
      {"10000000000.000002", 4},
  };
  for (const Edge& e : kEdges) {
    SCOPED_TRACE(e.text);
    TermInterpreter interpreter;
    interpreter.EvaluateTerm(e.text, 1);
    EXPECT_EQ(interpreter.TermError, e.error);
  }
}

TEST(CallFunction, SpecialFunctionRows) {
  const TermCase kCases[] = {
      {"GAMMA(5)", 24, 0},
      {"GAMMA(0)", 0, 4},
      {"GAMMA(-2)", 0, 4},
      {"GAMMA(44)", 0, 4},
      {"BETA(2)", 0, 4},  // P = 0 at the start: Γ(0) fails
      {"GAUSS(0)", 1 / 2.506628274631, 0},
      {"GAUSS(60)", std::exp(-1250.0) / 2.506628274631, 4},
      {"GAUSS(-60)", 0, 4},
      {"GSUMME(0)", 0.5, 0},
      {"SI(0)", 0, 2},
      {"SI(50)", 0, 2},
      {"CI(-1)", 0, 2},
      {"EI(40)", 0, 2},
      {"BESSJ0(0)", kJ0AtZero, 0},
      {"BESSJ1(0)", 0, 0},
      {"GAMMALN(0)", 0, 4},
      {"GAMMALN(21)", 0, 4},
      {"DIGAMMA(1)", -0.5772156649015329, 0},
      {"DIGAMMA(-2)", 0, 4},
      {"SQRT(-1)+GAMMALN(0)", 0, 4},
      {"AI(0)", 0.3550280538878172, 0},
      {"BI(0)", 1.7320508075688772 * 0.3550280538878172, 0},
      {"AI(30)", 0, 0},
      {"BI(30)", 1e10, 0},
      {"SN(1)", std::sin(1.0), 0},
      {"CN(1)", std::cos(1.0), 0},
      {"DN(1)", 1, 0},
      {"EULERPHI(10)", 4, 0},
      {"EULERPHI(1)", 1, 0},
      {"EULERPHI(9.5)", 4, 0},  // rounds to 10
      {"EULERPHI(0)", 0, 1},
      {"EULERPHI(10001)", 0, 1},
      {"TIME(25)", 1, 0},
      {"TIME(48)", 24, 0},
      {"TIME(24)", 24, 0},
      {"TIME(-1)", 23, 0},
      {"TIME(-24)", 0, 0},
      {"F1(2)", 0, 1},
      {"F5(2)", 0, 1},
  };
  ExpectTerms(kCases);
}

TEST(CallFunction, ApproximationsGiveTheirKnownValues) {
  TermInterpreter interpreter;
  EXPECT_NEAR(interpreter.EvaluateTerm("GAMMA(0.5)", 1), 1.77245, 1e-5);
  EXPECT_NEAR(interpreter.EvaluateTerm("GAMMA(-0.5)", 1), -3.5449, 1e-4);
  EXPECT_NEAR(interpreter.EvaluateTerm("GSUMME(1)", 1), 0.84136, 1e-5);
  EXPECT_NEAR(interpreter.EvaluateTerm("SI(1)", 1), 0.94608, 1e-5);
  EXPECT_NEAR(interpreter.EvaluateTerm("CI(1)", 1), 0.33741, 1e-5);
  EXPECT_NEAR(interpreter.EvaluateTerm("EI(1)", 1), 1.89512, 1e-5);
  EXPECT_NEAR(interpreter.EvaluateTerm("BETA(2;3)", 1), 1.0 / 12, 1e-6);
  EXPECT_EQ(interpreter.termP, 3);
  EXPECT_DOUBLE_EQ(interpreter.EvaluateTerm("BETA(2;3)", 1), interpreter.EvaluateTerm("GAMMA(2)*GAMMA(3)/GAMMA(5)", 1));
}

TEST(CallFunction, McarloDrawsTheSameSequenceEveryRun) {
  TermInterpreter interpreter;
  EXPECT_EQ(interpreter.EvaluateTerm("MCARLO(0)", 1), 2.3283064365386963e-10);
  EXPECT_EQ(interpreter.EvaluateTerm("MCARLO(0)", 1), 134775814 / 4294967296.0);
  EXPECT_EQ(interpreter.EvaluateTerm("MCARLO(10)", 1), 8);
  EXPECT_EQ(interpreter.EvaluateTerm("MCARLO(10.9)", 1), 2);
  EXPECT_EQ(interpreter.TermRandom, 870078620u);
  EXPECT_EQ(interpreter.TermError, kNoError);
}

TEST(CallFunction, UserFunctionsEvaluateTheirBodiesWithTheirArgumentAsX) {
  TermInterpreter interpreter;
  interpreter.userFunctions[0] = "X^2+1";
  interpreter.userFunctions[4] = "F1(X)*2";
  EXPECT_EQ(interpreter.EvaluateTerm("F1(3)", 1), 10);
  EXPECT_EQ(interpreter.EvaluateTerm("F5(2)+X", 7), 17);
  EXPECT_EQ(interpreter.TermError, kNoError);
  // A body shares TermError: its evaluation starts by clearing the code.
  EXPECT_EQ(interpreter.EvaluateTerm("SQRT(-1)+F1(0)", 1), 1);
  EXPECT_EQ(interpreter.TermError, kNoError);
  // A body that calls itself ends at the nesting bound, not in a stack overflow.
  interpreter.userFunctions[1] = "F2(X)+1";
  EXPECT_EQ(interpreter.EvaluateTerm("F2(1)", 1), 0);
  EXPECT_EQ(interpreter.TermError, kSyntaxError);
}

}  // namespace
}  // namespace morvanta::term
