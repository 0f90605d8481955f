// The term interpreter behind every numeric field: it evaluates a text while
// it parses it, in one left-to-right pass, with no token list and no tree.
//
//   <expression> = <operand> { <operator> <operand> }
//   <operand>    = ["-"] <primary>
//   <primary>    = number | constant | variable | "(" <expression> ")"
//                | "[" <expression> "]" | "|" <expression> "|" | function "(" <expression> ")"
//
// Operators bind in three levels, left-associative within a level ("^"
// included: 2^3^2 is 64):
//   1: + - # (geometric mean) & (arithmetic mean) ; (second argument) < (min) > (max)
//   2: * / % (remainder) ~ (binomial) · (multiplication)
//   3: ^ \ (root)
// The unary minus belongs to the primary alone and binds tighter than "^",
// except where the text's preparation rewrites it ("-2^2" is 0-2^2).
// Any of ")", "]", "|" closes any bracket; a missing one at the end is
// accepted. Failures are recorded in TermError and the evaluation goes on
// with a fixed value; only floating-point faults without a guard leave
// EvaluateTerm, as TermFault.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "term/errors.h"

namespace morvanta::term {

// The state of one evaluation, shared by all parsing routines of that call.
// Each CombineRight keeps the pendingChar and pendingLevel it replaces in
// its own frame, so the stack of saved pairs needs no storage here and is
// empty again however the evaluation ends.
struct TermContext {
  std::string_view text;          // the prepared text
  std::size_t length = 0;         // bytes of text
  std::size_t pos = 0;            // 0-based index of the next byte to read
  double x = 0;                   // the variable X
  unsigned char opChar = 0;       // operator last read by ReadOperator
  std::uint8_t opLevel = 0;       // its level, 0 to 3; 0 ends the expression being read
  unsigned char pendingChar = 0;  // operator the innermost active CombineRight applies
  std::uint8_t pendingLevel = 0;  // its level; 0 outside any CombineRight
  int depth = 0;                  // brackets and calls open around pos, F1 ... F5 bodies included
};

class TermInterpreter {
 public:
  // The value of text (Windows-1252 bytes, expected in upper case: a
  // lower-case letter is unknown) with X = x. TermError holds the outcome
  // afterwards; the value is returned in every case. Throws TermFault.
  double EvaluateTerm(std::string_view text, double x);

  // The value of a numeric field's text (UTF-8 as the window holds it):
  // mapped to Windows-1252, a..z upper-cased, "," to ".", TermError reset,
  // evaluated with x = 1; 0 when TermError is not 0. Throws TermFault.
  double FieldValue(std::string_view fieldText);

  // Module state: one instance for a whole program run, never reset.
  std::uint8_t TermError = kNoError;         // outcome of the last evaluation, a TermErrorCode
  double termP = 0;                          // P; written only by ";", kept from one evaluation to the next
  double termQ = 0;                          // Q; nothing writes it
  double termR = 0;                          // R; nothing writes it
  std::array<std::string, 5> userFunctions;  // bodies of F1 ... F5
  std::uint32_t TermRandom = 0;              // state of MCARLO's generator

  // Brackets and function calls nest at most this deep; deeper texts are
  // refused as a whole (value 0, TermError 1) before the call stack runs out.
  static constexpr int kMaxNesting = 256;

 private:
  // Thrown where the nesting bound is passed; EvaluateTerm turns it into
  // the syntax failure of the whole text.
  struct NestingTooDeep {};

  // Step-by-step factors the evaluation under way may still multiply.
  std::int64_t factorsLeft_ = 0;

  double Evaluate(std::string_view text, double x, int depth);
  void EnterNesting(TermContext& c);

  double ParseExpression(TermContext& c);
  double ParseOperand(TermContext& c);
  double CombineRight(TermContext& c, double left);
  void ReadOperator(TermContext& c);
  double ApplyOperator(unsigned char op, double l, double r);
  double Remainder(double l, double r);
  double Binomial(double l, double r);
  double Power(double l, double r);
  double Root(double l, double r);
  double RaiseToPower(double l, double e, double bound);
  double StepwisePower(double l, double e);
  double PowerOfNegativeBase(double b, double e);
  double ParsePrimary(TermContext& c);
  double ReadNumber(TermContext& c);
  double ReadConstantK(TermContext& c);

  // The function library (functions.cpp).
  double CallFunction(TermContext& c);
  std::int32_t LookupFunction(TermContext& c);
  double ApplyFunction(std::int32_t code, double x, int depth);
  double DomainFailure();
  double GammaOrFailure(double x);
  double SpecialFunction(std::uint8_t code, double x);
};

}  // namespace morvanta::term
