#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/compiler.h"
#include "tests/formula/compile_helpers.h"

namespace morvanta::formula {
namespace {

const ParseArrayType kFails = {-1};

struct Case {
  const char* text;
  ParseArrayType code;
};

void ExpectCompiles(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CompileOne(c.text), c.code);
  }
}

TEST(CompileFormulas, ProducesPrefixCode) {
  ExpectCompiles({
      {"u+v", {5, 27, 28}},
      {"u-v+1", {5, 6, 27, 28, 0, 1}},
      {"sin(x*y)*sin(t)", {7, 16, 7, 25, 26, 16, 30}},
      {"(6+3*cos(u))*cos(v)", {7, 5, 0, 6, 7, 0, 3, 17, 27, 17, 28}},
      {"-u^2", {15, 13, 27, 0, 2}},
      {"2pi", {7, 0, 2, 21}},
      {"sin(2v)", {16, 7, 0, 2, 28}},
      {"2^3^2", {13, 0, 2, 13, 0, 3, 0, 2}},
      {"k", {29}},
  });
}

TEST(CompileFormulas, LongerNamesWinOverTheirPrefixes) {
  ExpectCompiles({
      {"sinh(u)", {9, 27}},
      {"cosh(u)", {10, 27}},
      {"pi", {21}},
      {"tan(t)", {19, 30}},
      {"arctan(u)", {18, 27}},
      {"SIN(U)", {16, 27}},
      {" s i n ( u ) ", {16, 27}},
  });
}

TEST(CompileFormulas, RejectsMalformedFormulas) {
  for (const char* text : {"", "2.5", "u*-v", "( -u)", " -u", "sin u", "sin2", "(u+1)v", "(u+1)(v+1)", "(u,v)", "u^-2",
                           "sin(2,5)", "u?v", "a", "--u", "u+", "*u", "sin()", "()"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CompileOne(text), kFails);
  }
}

TEST(CompileFormulas, MarksUnaryMinusAtTheStartAndAfterABracket) {
  ExpectCompiles({
      {"u^(-2)", {13, 27, 15, 0, 2}},
      {"(-u)", {15, 27}},
      {"- u", {15, 27}},
      {"-(u)", {15, 27}},
      {"-u*v", {7, 15, 27, 28}},
      {"u-(-v)", {6, 27, 15, 28}},
  });
}

TEST(CompileFormulas, InsertsMultiplicationBetweenJuxtaposedOperands) {
  ExpectCompiles({
      {"2u", {7, 0, 2, 27}},
      {"u2", {7, 27, 0, 2}},
      {"2pi", {7, 0, 2, 21}},
      {"u v", {7, 27, 28}},
      {"2(u+1)", {7, 0, 2, 5, 27, 0, 1}},
      {"u(v+1)", {7, 27, 5, 28, 0, 1}},
      {"2sin(u)", {7, 0, 2, 16, 27}},
      {"sin(u)v", {7, 16, 27, 28}},
      {"sin(2v)", {16, 7, 0, 2, 28}},
  });
}

TEST(CompileFormulas, EndsQuietlyOnUnbalancedBracketsAndCommas) {
  ExpectCompiles({
      {"(u", {27}},
      {"u)+1", {27}},
      {"u,v", {28}},
      {")", {1}},
      {"2,5", {0, 5}},
      {"u*2,5", {0, 5}},
      {"2,5*u", {7, 0, 5, 27}},
      // The unclosed bracket of a catalogue formula: the part after it is the result.
      {"1-R^(u/(Q*pi)-sin(V)+R^(U/(6*PI))*sin(V)", CompileOne("(u/(q*pi)-sin(v))+r^(u/(6*pi))*sin(v)")},
  });
}

TEST(CompileFormulas, CutsLiteralsAtTheValueLimit) {
  ExpectCompiles({
      {"1073741823", {0, 1073741823}},
      {"12345678901", {0, 123456789}},
      {"10737418240", {0, 1073741820}},
      {"007", {0, 7}},
  });
}

// Pairs that must compile alike pin binding and associativity without arithmetic.
TEST(CompileFormulas, BindsAndGroupsAsBracketsWould) {
  const std::pair<const char*, const char*> kEquivalent[] = {
      {"u-v+1", "(u-v)+1"}, {"u-v-1", "(u-v)-1"}, {"u/v/2", "(u/v)/2"},       {"u+v+1", "u+(v+1)"},
      {"u+v-1", "u+(v-1)"}, {"u*v*2", "u*(v*2)"}, {"u*v/2", "u*(v/2)"},       {"2^3^2", "2^(3^2)"},
      {"-u^2", "-(u^2)"},   {"-u*v", "(-u)*v"},   {"sin(u)^2", "(sin(u))^2"}, {"u+v*2", "u+(v*2)"},
      {"u*v^2", "u*(v^2)"}, {"u-v*2", "u-(v*2)"},
  };
  for (const auto& [text, bracketed] : kEquivalent) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CompileOne(text), CompileOne(bracketed));
    EXPECT_NE(CompileOne(text), kFails);
  }
}

// Every binary operator followed by every binary operator, as the bracketing
// it must compile to: the row's operator left of the column's.
TEST(CompileFormulas, GroupsEveryPairOfBinaryOperators) {
  const std::pair<const char*, const char*> kPairs[] = {
      {"u+v+t", "u+(v+t)"}, {"u+v-t", "u+(v-t)"}, {"u+v*t", "u+(v*t)"}, {"u+v/t", "u+(v/t)"}, {"u+v^t", "u+(v^t)"},
      {"u-v+t", "(u-v)+t"}, {"u-v-t", "(u-v)-t"}, {"u-v*t", "u-(v*t)"}, {"u-v/t", "u-(v/t)"}, {"u-v^t", "u-(v^t)"},
      {"u*v+t", "(u*v)+t"}, {"u*v-t", "(u*v)-t"}, {"u*v*t", "u*(v*t)"}, {"u*v/t", "u*(v/t)"}, {"u*v^t", "u*(v^t)"},
      {"u/v+t", "(u/v)+t"}, {"u/v-t", "(u/v)-t"}, {"u/v*t", "(u/v)*t"}, {"u/v/t", "(u/v)/t"}, {"u/v^t", "u/(v^t)"},
      {"u^v+t", "(u^v)+t"}, {"u^v-t", "(u^v)-t"}, {"u^v*t", "(u^v)*t"}, {"u^v/t", "(u^v)/t"}, {"u^v^t", "u^(v^t)"},
  };
  for (const auto& [text, bracketed] : kPairs) {
    SCOPED_TRACE(text);
    const ParseArrayType code = CompileOne(text);
    EXPECT_EQ(code, CompileOne(bracketed));
    EXPECT_EQ(code.size(), 5u);
  }
}

TEST(CompileFormulas, StopsAtTheFirstFailingFormula) {
  FormulaCompiler compiler;
  bool usesTime = false;
  EXPECT_EQ(compiler.CompileFormulas("u+", "sin(t)", "v", usesTime), kCompileError);
  EXPECT_TRUE(compiler.codeX.empty());
  EXPECT_TRUE(compiler.codeY.empty());
  EXPECT_TRUE(compiler.codeZ.empty());
  EXPECT_FALSE(usesTime);

  EXPECT_EQ(compiler.CompileFormulas("u", "v", "u+", usesTime), kCompileError);
  EXPECT_EQ(compiler.codeX, ParseArrayType({27}));
  EXPECT_EQ(compiler.codeY, ParseArrayType({28}));
  EXPECT_TRUE(compiler.codeZ.empty());
}

TEST(CompileFormulas, DetectsTimeInAnyFormulaButNotInLiterals) {
  struct TimeCase {
    const char* x;
    const char* y;
    const char* z;
    bool usesTime;
  };
  const TimeCase kCases[] = {
      {"u", "v", "u*30", false},  {"sin(t)", "v", "u", true},   {"u", "sin(t)", "u", true},
      {"u", "v", "sin(t)", true}, {"tan(u)", "30", "v", false},
  };
  for (const TimeCase& c : kCases) {
    SCOPED_TRACE(std::string(c.x) + " | " + c.y + " | " + c.z);
    FormulaCompiler compiler;
    bool usesTime = false;
    EXPECT_EQ(compiler.CompileFormulas(c.x, c.y, c.z, usesTime), "");
    EXPECT_EQ(usesTime, c.usesTime);
  }
}

TEST(CompileFormulas, RecompilingReplacesTheOldCode) {
  FormulaCompiler compiler;
  bool usesTime = false;
  ASSERT_EQ(compiler.CompileFormulas("(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", "3*sin(u)", usesTime), "");
  ASSERT_EQ(compiler.CompileFormulas("u", "v", "2", usesTime), "");
  EXPECT_EQ(compiler.codeX, ParseArrayType({27}));
  EXPECT_EQ(compiler.codeY, ParseArrayType({28}));
  EXPECT_EQ(compiler.codeZ, ParseArrayType({0, 2}));
}

}  // namespace
}  // namespace morvanta::formula
