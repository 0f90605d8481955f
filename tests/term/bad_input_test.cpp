// Whatever is typed into a numeric field ends in a value and a TermError
// code, or in TermFault: no crash, no hang, no exhausted stack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "term/encoding.h"
#include "term/interpreter.h"

namespace morvanta::term {
namespace {

struct Outcome {
  double value;
  int error;
};

Outcome Evaluate(const std::string& text) {
  TermInterpreter interpreter;
  const double value = interpreter.EvaluateTerm(text, 1);
  return {value, interpreter.TermError};
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(BadInput, NestingBeyondTheBoundIsRefusedAsAWhole) {
  const int bound = TermInterpreter::kMaxNesting;
  const std::string kTooDeep[] = {
      Repeat("(", 100000),           Repeat("(", 100000) + "1" + Repeat(")", 100000),
      Repeat("SIN(", 50000) + "1",   Repeat("[|(", 40000),
      Repeat("-(", bound + 1) + "2", "SGN(1)+" + Repeat("(", bound + 1) + "1",  // nothing later can clear the failure
  };
  for (const std::string& text : kTooDeep) {
    SCOPED_TRACE(text.substr(0, 12));
    const Outcome outcome = Evaluate(text);
    EXPECT_EQ(outcome.value, 0);
    EXPECT_EQ(outcome.error, 1);
  }
  const Outcome atBound = Evaluate(Repeat("(", bound) + "2" + Repeat(")", bound) + "+1");
  EXPECT_EQ(atBound.value, 3);
  EXPECT_EQ(atBound.error, 0);
  const Outcome callsAtBound = Evaluate(Repeat("ABS(", bound) + "-2");
  EXPECT_EQ(callsAtBound.value, 2);
  EXPECT_EQ(callsAtBound.error, 0);
}

TEST(BadInput, LongFlatTextsAreReadInOnePass) {
  const Outcome sum = Evaluate(std::string("0").append(Repeat("+1", 15000)));
  EXPECT_EQ(sum.value, 15000);
  EXPECT_EQ(sum.error, 0);
  const Outcome mixed = Evaluate(std::string("1").append(Repeat("*1+1-1", 5000)));
  EXPECT_EQ(mixed.value, 1);
  const Outcome digits = Evaluate(std::string(30000, '9'));
  EXPECT_EQ(digits.value, TermLimit);
  const Outcome blanks = Evaluate(std::string(30000, ' '));
  EXPECT_EQ(blanks.error, 1);
  // Each name looks ahead for its bracket; the look-ahead moves past what it
  // read, so a run of names costs one pass.
  const Outcome names = Evaluate(Repeat("S+", 15000) + "(1)");
  EXPECT_EQ(names.error, 1);
  const Outcome closings = Evaluate(Repeat("1)", 15000));
  EXPECT_EQ(closings.value, 1);
}

TEST(BadInput, EveryByteAloneAndAroundAnOperator) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    for (const std::string& text : {byte, "2*" + byte, byte + byte + "(", "(" + byte + ")", "SIN(" + byte}) {
      TermInterpreter interpreter;
      EXPECT_NO_THROW(interpreter.EvaluateTerm(text, 1));
      EXPECT_LE(interpreter.TermError, 4);
    }
  }
}

TEST(BadInput, MalformedUtf8ReachesTheParserAsUnknownBytes) {
  for (std::string_view text : {"\xC3", "2*\xE2\x82", "\xED\xA0\x80", "1+\xFF", "\xF0\x9F\x98\x80"}) {
    SCOPED_TRACE(text);
    TermInterpreter interpreter;
    EXPECT_EQ(interpreter.FieldValue(text), 0);
    EXPECT_EQ(interpreter.TermError, 1);
  }
}

// Loops that count with the operands end quickly whatever their size.
TEST(BadInput, HugeCountsEndQuickly) {
  struct Case {
    std::string_view text;
    double value;
    int error;
  };
  const Case kCases[] = {
      {"1^2147483646", 1, 0},
      {"(-1)^2147483645", -1, 0},
      {"0.9999999^2147483646", static_cast<double>(std::pow(static_cast<long double>(0.9999999), 2147483646.0L)), 0},
      {"1.0000001^2147483646", TermLimit, 4},
      {"(-1.0000001)^2147483645", TermLimit, 4},
      {"0.999^900909", 0, 0},  // sinks through the subnormal doubles
      {"5~1000000000", 0, 0},
      {"1000000000~999999999", TermLimit, 4},
      {"1000000.5~999999.5", 2000001.0000000698, 0},
      {"1000000000~1008102462", TermLimit, 4},  // stays on the smallest subnormal
      {"TIME(1000000000000000000000)", 16, 0},
      {"GAMMA(-1000000000000.5)", 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const Outcome outcome = Evaluate(std::string(c.text));
    EXPECT_NEAR(outcome.value, c.value, 1e-9 * std::fabs(c.value));
    EXPECT_EQ(outcome.error, c.error);
  }
}

// One evaluation multiplies at most a million factors step by step, however
// many large powers and binomials its text holds: later powers take their
// factors in one step, later binomials give up.
TEST(BadInput, ManyHugeCountsShareOneBudget) {
  const Outcome powers = Evaluate(Repeat("1.0000000001^999999+", 50) + "0");
  EXPECT_NEAR(powers.value, 50 * 1.0001000049084225, 1e-9);
  EXPECT_EQ(powers.error, 0);
  EXPECT_EQ(Evaluate(Repeat("1000000.5~999999.5+", 50) + "0").error, 4);
  // Each evaluation starts with the whole budget.
  TermInterpreter interpreter;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(interpreter.EvaluateTerm("1000000.5~999999.5", 1), 2000001.0000000698, 1e-6);
    EXPECT_EQ(interpreter.TermError, 0);
  }
}

}  // namespace
}  // namespace morvanta::term
