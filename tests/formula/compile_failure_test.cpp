#include "formula/compile_failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formula/compiler.h"

namespace morvanta::formula {
namespace {

using enum FailureKind;

struct FailureCase {
  const char* text;
  FailureKind kind;
  int position;
  const char* sentence;
};

// Places count characters as the user sees them: blanks and letters outside
// ASCII (two bytes each in UTF-8) count once.
const FailureCase kFailures[] = {
    {"u+v.5", kUnknownCharacter, 4, "Unbekanntes Zeichen „.“ an Stelle 4"},
    {"x ≤ 2", kUnknownCharacter, 3, "Unbekanntes Zeichen „≤“ an Stelle 3"},
    {"ä + ü", kUnknownCharacter, 1, "Unbekanntes Zeichen „ä“ an Stelle 1"},
    {"u\tv", kUnknownCharacter, 2, "Unbekanntes Zeichen „U+0009“ an Stelle 2"},
    {"2*foo(u)", kUnknownName, 3, "Unbekannter Name „foo“ an Stelle 3"},
    {"ä+Größe", kUnknownCharacter, 1, "Unbekanntes Zeichen „ä“ an Stelle 1"},
    {"u + Größe", kUnknownName, 5, "Unbekannter Name „Größe“ an Stelle 5"},
    {"exq(u)", kUnknownName, 1, "Unbekannter Name „exq“ an Stelle 1"},
    {"", kEmptyFormula, 1, "Die Formel ist leer"},
    {"()", kEmptyBrackets, 1, "Leere Klammer an Stelle 1"},
    {"u * ( )", kEmptyBrackets, 5, "Leere Klammer an Stelle 5"},
    {"sin()", kEmptyBrackets, 4, "Leere Klammer an Stelle 4"},
    {"*u", kMissingOperandBefore, 1, "Operand fehlt vor „*“ an Stelle 1"},
    {" -u", kMissingOperandBefore, 2, "Operand fehlt vor „-“ an Stelle 2"},  // the blank keeps "-" binary
    {"( -u)", kMissingOperandBefore, 3, "Operand fehlt vor „-“ an Stelle 3"},
    {"u+(*v)", kMissingOperandBefore, 4, "Operand fehlt vor „*“ an Stelle 4"},
    {"u*-v", kMissingOperandAfter, 2, "Operand fehlt nach „*“ an Stelle 2"},
    {"u^-2", kMissingOperandAfter, 2, "Operand fehlt nach „^“ an Stelle 2"},
    {"(u+)", kMissingOperandAfter, 3, "Operand fehlt nach „+“ an Stelle 3"},
    {"(-)", kMissingOperandAfter, 2, "Operand fehlt nach „-“ an Stelle 2"},
    {"cos(u)**2", kMissingOperandAfter, 7, "Operand fehlt nach „*“ an Stelle 7"},  // the second "*" takes u and 2
    {"u+-v", kMissingOperandAfter, 2, "Operand fehlt nach „+“ an Stelle 2"},
    {"u+", kOperatorAtEnd, 2, "Formel endet mit „+“ an Stelle 2"},
    {"-", kOperatorAtEnd, 1, "Formel endet mit „-“ an Stelle 1"},
    {"u*v/", kOperatorAtEnd, 4, "Formel endet mit „/“ an Stelle 4"},  // "/" after "*" waits, then takes u and v
    {"2v*", kOperatorAtEnd, 3, "Formel endet mit „*“ an Stelle 3"},
    {"sin u", kFunctionWithoutArgument, 1, "Klammer fehlt nach „sin“ an Stelle 1"},
    {"sin2", kFunctionWithoutArgument, 1, "Klammer fehlt nach „sin“ an Stelle 1"},
    {"2+SIN", kFunctionWithoutArgument, 3, "Klammer fehlt nach „SIN“ an Stelle 3"},  // it takes the 2
    {"2 sin u", kFunctionWithoutArgument, 3, "Klammer fehlt nach „sin“ an Stelle 3"},
    {"(u+1)v", kMissingOperator, 6, "Operator fehlt vor „v“ an Stelle 6"},
    {"(u+1)(v+1)", kMissingOperator, 6, "Operator fehlt vor „(“ an Stelle 6"},
    {"sin(u)(v)", kMissingOperator, 7, "Operator fehlt vor „(“ an Stelle 7"},
    {"-(u)10", kMissingOperator, 5, "Operator fehlt vor „10“ an Stelle 5"},
    {"(u,v)", kStrayComma, 3, "Unerwartetes Komma an Stelle 3"},
    {"sin(2,5)", kStrayComma, 6, "Unerwartetes Komma an Stelle 6"},
};

TEST(CompileFailure, NamesKindPlaceAndSentence) {
  FormulaCompiler compiler;
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.text);
    ParseArrayType code;
    ASSERT_FALSE(compiler.CompileFormula(c.text, code));
    EXPECT_EQ(compiler.Failure().kind, c.kind);
    EXPECT_EQ(compiler.Failure().position, c.position);
    EXPECT_EQ(DescribeFailure(compiler.Failure()), c.sentence);
  }
}

// Quiet ends are no failures: they compile and leave no failure behind.
TEST(CompileFailure, QuietEndsAndSuccessesHaveNone) {
  FormulaCompiler compiler;
  for (const char* text : {"(u", "u)+1", "u,v", ")", "2,5", "sin(u)v", "u$+"}) {
    SCOPED_TRACE(text);
    ParseArrayType code;
    compiler.CompileFormula("u+", code);
    EXPECT_TRUE(compiler.CompileFormula(text, code));
    EXPECT_EQ(compiler.Failure().kind, kNone);
    EXPECT_EQ(DescribeFailure(compiler.Failure()), "");
  }
}

TEST(CompileFailure, TellsWhichFormulaFailed) {
  struct Case {
    const char* x;
    const char* y;
    const char* z;
    int formula;
    int position;
  };
  const Case kCases[] = {
      {"u?", "v+", "w", 0, 2},
      {"u", "v +", "w", 1, 3},
      {"u", "v", "sin u", 2, 1},
  };
  FormulaCompiler compiler;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.formula);
    bool usesTime = false;
    EXPECT_EQ(compiler.CompileFormulas(c.x, c.y, c.z, usesTime), kCompileError);
    EXPECT_EQ(compiler.Failure().formula, c.formula);
    EXPECT_EQ(compiler.Failure().position, c.position);
  }
  bool usesTime = false;
  EXPECT_EQ(compiler.CompileFormulas("u", "v", "u*v", usesTime), "");
  EXPECT_EQ(compiler.Failure().kind, kNone);
}

// morvanta-cli's English, one row per kind, against the same failure place.
struct EnglishCase {
  FailureKind kind;
  const char* sentence;
};
const EnglishCase kEnglish[] = {
    {kNone, ""},
    {kUnknownCharacter, "unknown character 'x' at character 4"},
    {kUnknownName, "unknown name 'x' at character 4"},
    {kEmptyFormula, "the formula is empty"},
    {kEmptyBrackets, "empty brackets at character 4"},
    {kMissingOperandBefore, "operand missing before 'x' at character 4"},
    {kMissingOperandAfter, "operand missing after 'x' at character 4"},
    {kOperatorAtEnd, "the formula ends with 'x' at character 4"},
    {kFunctionWithoutArgument, "bracket missing after 'x' at character 4"},
    {kMissingOperator, "operator missing before 'x' at character 4"},
    {kStrayComma, "unexpected comma at character 4"},
};

TEST(CompileFailure, SaysEveryKindInEnglish) {
  for (const EnglishCase& c : kEnglish) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(DescribeFailureInEnglish({c.kind, 0, 4, "x"}), c.sentence);
  }
  // A control character goes through as it is, unlike in the German.
  EXPECT_EQ(DescribeFailureInEnglish({kUnknownCharacter, 0, 2, "\t"}), "unknown character '\t' at character 2");
}

// The German table has its own words for every kind: one entry short or
// shifted would fail here.
TEST(CompileFailure, EveryKindHasItsOwnGermanWords) {
  std::set<std::string> german;
  for (int k = static_cast<int>(kUnknownCharacter); k <= static_cast<int>(kStrayComma); ++k)
    EXPECT_TRUE(german.insert(DescribeFailure({static_cast<FailureKind>(k), 0, 4, ""})).second) << k;
}

}  // namespace
}  // namespace morvanta::formula
