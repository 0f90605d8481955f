#include "term/interpreter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "term/errors.h"
#include "term_cases.h"

namespace morvanta::term {
namespace {

using std::numbers::pi;

TEST(EvaluateTerm, PreparesTheText) {
  const TermCase kCases[] = {
      {"4,8", 4.8, 0},
      {"4.8", 4.8, 0},
      {"-0,7", -0.7, 0},
      {" 1 . 5 ", 1.5, 0},
      {"-PI/4", -0.7853981633974483, 0},
      {" -2", -2, 0},  // blanks go before the leading minus is looked at
      {"+3", 3, 0},
      {"-2^2", -4, 0},    // "0-2^2"
      {"(-X^2)", -1, 0},  // "(0-X^2)"
      {"2*(-X^2)", -2, 0},
      {"(- X ^2)", -1, 0},
      {"(-3^2)", 9, 0},  // only "(-X^" is rewritten
      {"2*(-3^2)", 18, 0},
      {"", 0, 1},
      {" ", 0, 1},
      {"     ", 0, 1},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, BindsInThreeLevelsLeftToRight) {
  const TermCase kCases[] = {
      {"2+3*4", 14, 0},         {"(2+3)*4", 20, 0},
      {"2*(3+4*5)^2", 1058, 0}, {"2^3^2", 64, 0},
      {"8/4/2", 1, 0},          {"2-3-4", -5, 0},
      {"2*3^2", 18, 0},         {"2^3*2", 16, 0},
      {"1+2*3^2*2-1", 36, 0},   {"12/2\\2", 12 / std::sqrt(2.0), 0},
      {"7-2<1", 1, 0},  // "<" binds like "-": (7-2)<1
      {"2*3&4*5", 13, 0},       {"2^(3*4+1)/2^12", 2, 0},
      {"2^(3^2*2)", 262144, 0},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, UnaryMinusTakesThePrimaryAlone) {
  const TermCase kCases[] = {
      {"3*-2^2", 12, 0}, {"2^-1", 0.5, 0}, {"-2^2", -4, 0}, {"2*-(1+2)", -6, 0}, {"--2", 2, 0},  // "0--2" is 0 - (-2)
      {"3*--2", -2, 1},  // the second minus is an unknown primary worth 0, then a subtraction
      {"3*+2", 2, 1},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, AnyClosingCharacterEndsAnyBracket) {
  const TermCase kCases[] = {
      {"(2+3]", 5, 0},   {"(2+3|", 5, 0}, {"(2+3", 5, 0},    {"2*(3+(4", 14, 0}, {"2)+5", 2, 0}, {"|-3|", 3, 0},
      {"|2-5|*2", 6, 0}, {"[2.7]", 2, 0}, {"[-2.5]", -3, 0}, {"[-2]", -3, 0},    {"[2]", 2, 0},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, OperatorsAndTheirFailures) {
  const TermCase kCases[] = {
      {"2#8", 4, 0},
      {"-2#8", 0, 2},
      {"2#0", 0, 0},
      {"2&4", 3, 0},
      {"3<5", 3, 0},
      {"3>5", 5, 0},
      {"5;3", 5, 0},
      {"3*4", 12, 0},
      {"3\xB7"
       "4",
       12, 0},
      {"10000000000*0", TermLimit, 2},
      {"0*(0-10000000000)", TermLimit, 2},
      {"9999999999*1", 9999999999, 0},
      {"1/4", 0.25, 0},
      {"1/0", TermLimit, 2},
      {"7%3", 1, 0},
      {"(-7)%3", -1, 0},
      {"7%-3", 1, 0},
      {"7.5%2", 0, 0},  // 8 % 2: ties round to even
      {"6.5%4", 2, 0},  // 6 % 4
      {"5%0", TermLimit, 2},
      {"5%0.3", TermLimit, 2},  // a divisor that rounds to 0 fails as 0 does
      {"5%-1", 0, 0},
      {"5~2", 10, 0},
      {"5~0", TermLimit, 2},
      {"5~2.5", 5.0 / 2.5 * 4 / 1.5 * 3 / 0.5, 0},
      {"5~-1", -5, 0},
      {"3~5", 0, 0},
      {"60~30", TermLimit, 2},  // the product passes TermLimit on the way
      {"2^0.5", std::exp(0.5 * std::log(2.0)), 0},
      {"(-8)^(1/3)", 0, 2},
      {"(-2)^3", -8, 0},
      {"(-2)^-3", -0.125, 0},
      {"(-2)^6", 64, 0},
      {"0^0", 1, 0},
      {"0^0.5", 0, 0},
      {"1.5^7", 1.5 * 1.5 * 1.5 * 1.5 * 1.5 * 1.5 * 1.5, 0},
      {"10^11", TermLimit, 4},
      {"(-10)^11", -1e11, 0},
      {"(-10)^12", TermLimit, 4},
      // A negative base passes TermLimit with an even partial product before
      // the last factor, which would make the product negative again.
      {"(-10)^13", TermLimit, 4},
      {"(-100)^7", TermLimit, 4},   // (-100)^6 = 10^12
      {"(-2)^35", TermLimit, 4},    // (-2)^34 = 17179869184
      {"(-2)^33", -8589934592, 0},  // (-2)^32 = 4294967296 stays below
      {"2^40", TermLimit, 4},       // multiplied out: caught in the loop
      {"2^40.5", 0, 2},             // e^(40.5·ln 2) passes the bound of 16
      {"2^23", 8388608, 0},
      {"27\\3", std::exp(std::log(27.0) / 3), 0},
      {"16\\0.5", 256, 0},
      {"(-8)\\3", 0, 2},
      {"-8\\3", -2, 0},
      {"(-8)\\(1/3)", -512, 0},
      {"2\\0", 0, 2},
      {"3\\0.0625", 43046721, 0},  // an integral 1/r multiplies out
      {"2^22.5", std::exp(22.5 * std::log(2.0)), 0},
      {"2\\(1/22.5)", 0, 2},  // 22.5·ln 2 is within the power's bound of 16, not the root's 15
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, EarlierFailuresChangeLaterOperations) {
  const TermCase kCases[] = {
      {"1/0+2^2", TermLimit, 2},  // the power refuses once a code of 2 or more is recorded
      {"INT(1)+2^2", 1, 2},       // a step function counts as well, and becomes 2
      {"K+2^2", 4, 1},            // a syntax failure does not stop the power
      {"SQRT(-1)+8\\3", 0, 2},
      {"SQRT(-1)+5~2", TermLimit, 2},  // the binomial stops after its first factor
      {"INT(0)+5~2", TermLimit, 3},
      {"1/0+1", TermLimit, 4},  // the final cap overwrites the 2
      {"99999*99999*99999", TermLimit, 4},
      {"-99999*99999*99999", -99999.0 * 99999 * 99999, 0},  // only positive values are capped
      {"SGN(1/0)", 1, 0},
      {"1/0+SGN(2)", TermLimit, 4},
      {"SQRT(-1)+BESSJ0(0)", 57568490574.0 / 57568490411.0, 0},
      {"BESSJ0(0)+SQRT(-1)", 57568490574.0 / 57568490411.0, 2},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, PrimariesConstantsAndVariables) {
  const TermCase kCases[] = {
      {"2*PI", 6.283185307179586, 0},
      {"PI/2", 1.5707963267948966, 0},
      {"PHI", 1.618033988749895, 0},
      {"\xC9", 2.718281828459045, 0},
      {"K0", 2.506628274631, 0},
      {"K1", 0.3183098861837907, 0},
      {"K2", 9.869604401089358, 0},
      {"K3", 1.772453850906, 0},
      {"K4", 0.367879441171, 0},
      {"K5", 7.38905609893, 0},
      {"K6", 1.6487212707, 0},
      {"K7", 0, 0},
      {"K9+1", 1, 0},
      {"K", 0, 1},  // no digit after K: a syntax failure
      {"K+1", 1, 1},
      {"2*KA", 0, 1},
      {"P", 0, 0},
      {"Q", 0, 0},
      {"R", 0, 0},
      {"P+1", 1, 0},
      {"PH", 0, 1},
      {".5", 0.5, 0},
      {"5.", 5, 0},
      {".", 0, 0},
      {"007.250", 7.25, 0},
      {"1E5", 1, 1},
      {"1.2.3", 0, 1},  // not a number: a syntax failure worth 0
      {"1.2.3+4", 4, 1},
      {"2.5\xE9"
       "3",
       0, 1},
      {"\xE9", 0, 1},
      {"2X", 2, 1},
      {"2+", 2, 0},
      {"2*", 2, 0},
      {"2*$3", 0, 1},
      {"2*$", 0, 1},
      {"pi", 0, 1},
      {"U", 0, 1},
      {"Y", 0, 1},
      {"Z", 0, 1},
  };
  ExpectTerms(kCases);
}

TEST(EvaluateTerm, ReadsXAsGiven) {
  TermInterpreter interpreter;
  EXPECT_EQ(interpreter.EvaluateTerm("X*2", 2.5), 5);
  EXPECT_EQ(interpreter.EvaluateTerm("(-X^2)", 3), -9);
  EXPECT_EQ(interpreter.EvaluateTerm("-X^2", 3), -9);
  EXPECT_EQ(interpreter.EvaluateTerm("2*-X^2", 3), 18);
}

TEST(EvaluateTerm, NumbersBeyondTheDoubleRange) {
  const std::string huge = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  TermInterpreter interpreter;
  EXPECT_EQ(interpreter.EvaluateTerm(huge, 1), TermLimit);
  EXPECT_EQ(interpreter.TermError, kRangeError);
  EXPECT_EQ(interpreter.EvaluateTerm(tiny + "+1", 1), 1);
  EXPECT_EQ(interpreter.TermError, kNoError);
}

TEST(EvaluateTerm, PKeepsTheLastSecondArgumentAcrossEvaluations) {
  TermInterpreter interpreter;
  EXPECT_EQ(interpreter.EvaluateTerm("P", 1), 0);
  EXPECT_DOUBLE_EQ(interpreter.EvaluateTerm("LOG(8;2)", 1), 3);
  EXPECT_EQ(interpreter.termP, 2);
  EXPECT_EQ(interpreter.EvaluateTerm("P", 1), 2);
  EXPECT_EQ(interpreter.EvaluateTerm("1;5;7", 1), 1);
  EXPECT_EQ(interpreter.EvaluateTerm("P*2", 1), 14);
  EXPECT_DOUBLE_EQ(interpreter.EvaluateTerm("LOG(27)", 1), std::log(27.0) / std::log(7.0));
  EXPECT_EQ(interpreter.EvaluateTerm("", 1), 0);  // a failed text leaves P alone
  EXPECT_EQ(interpreter.termP, 7);
}

TEST(EvaluateTerm, FaultsLeaveTheStateAsItWasAtTheFault) {
  TermInterpreter interpreter;
  interpreter.termP = 5;
  interpreter.TermError = 3;
  EXPECT_THROW(interpreter.EvaluateTerm("(1;0)+SQRT(-1)+EXPP(2)", 1), TermFault);
  EXPECT_EQ(interpreter.termP, 0);
  EXPECT_EQ(interpreter.TermError, kDomainError);
  EXPECT_DOUBLE_EQ(interpreter.EvaluateTerm("EXPP(3;2)", 1), 8);  // the next text starts afresh
  EXPECT_EQ(interpreter.TermError, kNoError);
}

// Chains of divisions by 1e-10 grow past any guard; the operands that an
// integer conversion or a multiplication then meets leave the double or the
// 64-bit range.
TEST(EvaluateTerm, UnguardedFloatingPointFaultsLeaveAsTermFault) {
  std::string overflow = "1";
  for (int i = 0; i < 32; ++i) overflow += "/0.0000000001";
  const std::string tooLargeForInteger = "(1/0.0000000001/0.0000000001)";  // 1e20
  std::string denormal = "0.0000000001";
  for (int i = 0; i < 30; ++i) denormal += "/10000000000";  // 1e-310, whose cotangent overflows
  const auto tenToThe = [](int tens) {                      // 10^(10·tens)
    std::string text = "1";
    for (int i = 0; i < tens; ++i) text += "/0.0000000001";
    return text;
  };
  // 1e300 over 1e291: the first factor is 1e9, its product with the next overflows.
  const std::string binomialOverflow = tenToThe(30) + "~(" + tenToThe(29) + "/0.1)";
  const std::pair<std::string, FaultKind> kFaults[] = {
      {overflow, FaultKind::kOverflow},
      {"EXPP(2)", FaultKind::kLogarithmOfZero},
      {tooLargeForInteger + "%3", FaultKind::kIntegerConversion},
      {"MCARLO(" + tooLargeForInteger + ")", FaultKind::kIntegerConversion},
      {"EULERPHI(" + tooLargeForInteger + ")", FaultKind::kIntegerConversion},
      {"(-1)^" + tooLargeForInteger, FaultKind::kIntegerConversion},  // a negative base converts its exponent
      {"COT(" + denormal + ")", FaultKind::kOverflow},
      // Partial products of a power or a binomial that overflow, before any test against TermLimit.
      {"EXP(100)^4^4", FaultKind::kOverflow},
      {"EXP(100)^4^5", FaultKind::kOverflow},
      {"(0-EXP(100)^4)^5", FaultKind::kOverflow},
      {"EXP(100)^4~(1/EXP(100)^4)", FaultKind::kOverflow},
      {binomialOverflow, FaultKind::kOverflow},
  };
  for (const auto& [text, kind] : kFaults) {
    SCOPED_TRACE(text);
    TermInterpreter interpreter;
    try {
      interpreter.EvaluateTerm(text, 1);
      ADD_FAILURE() << "no TermFault";
    } catch (const TermFault& fault) {
      EXPECT_EQ(fault.Kind(), kind);
    }
  }
  TermInterpreter interpreter;
  try {
    interpreter.EvaluateTerm("EXPP(2)", 1);
  } catch (const TermFault& fault) {
    EXPECT_STREQ(fault.what(), "logarithm of 0");
  }
}

TEST(FieldValue, ReadsTheFieldAsTheWindowDoes) {
  struct Case {
    std::string_view text;
    double value;
    int error;
  };
  const Case kCases[] = {
      {"-pi", -pi, 0},
      {"2*pi", 2 * pi, 0},
      {"pi/2", pi / 2, 0},
      {"-pi/2", -pi / 2, 0},
      {"sqrt(2)", 1.4142135623730951, 0},
      {"4,8", 4.8, 0},
      {"2,5", 2.5, 0},
      {"Sin(pi/2)", 1, 0},
      {"\xC3\x89", 2.718281828459045, 0},  // "É" in UTF-8
      {"2\xC2\xB7"
       "3",
       6, 0},              // "2·3"
      {"\xC3\xA9", 0, 1},  // "é" is not upper-cased to "É"
      {"0", 0, 0},
      {"", 0, 1},
      {"abc", 0, 1},
      {"int(2.5)", 0, 3},
      {"10^11", 0, 4},
      {"1/0", 0, 2},
      {"2\xE2\x82\xAC", 0, 1},  // "2€": the euro sign is byte 128, unknown here
  };
  TermInterpreter interpreter;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(interpreter.FieldValue(c.text), c.value);
    EXPECT_EQ(interpreter.TermError, c.error);
  }
}

// Each language has its own text for every code and fault, none shared: a
// table one entry short or shifted would fail here.
TEST(ErrorTexts, EveryCodeAndFaultHasItsOwnTextInBothLanguages) {
  std::set<std::string> english, german;
  for (std::uint8_t code : {kSyntaxError, kDomainError, kStepFunction, kRangeError}) {
    EXPECT_TRUE(english.insert(TermErrorText(code)).second) << int{code};
    EXPECT_TRUE(german.insert(GermanTermErrorText(code)).second) << int{code};
  }
  for (FaultKind kind : {FaultKind::kOverflow, FaultKind::kInvalidOperation, FaultKind::kIntegerConversion,
                         FaultKind::kLogarithmOfZero}) {
    EXPECT_TRUE(english.insert(FaultText(kind)).second);
    EXPECT_TRUE(german.insert(GermanFaultText(kind)).second);
  }
  EXPECT_EQ(TermErrorText(kNoError), "");
  EXPECT_EQ(GermanTermErrorText(kNoError), "");
  EXPECT_EQ(TermErrorText(9), "TermError 9");
  EXPECT_EQ(GermanTermErrorText(9), "Fehler 9 – das Feld zählt als 0");
  EXPECT_EQ(std::string(GermanFaultText(FaultKind::kOverflow)), "Gleitkommaüberlauf");
}

}  // namespace
}  // namespace morvanta::term
