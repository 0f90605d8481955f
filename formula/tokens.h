// The vocabulary of the surface-formula language: token codes, the token table
// the tokenizer walks, the relation table that drives the parser, and the
// compiled form of a formula.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace morvanta::formula {

// One compiled formula in prefix order: a literal is the pair 0, value; every
// other token is its code followed by the code of its operands, left first.
using ParseArrayType = std::vector<std::int32_t>;

// Clamp bound of formula values and render coordinates, and the largest literal.
inline constexpr std::int32_t ValueLimit = 1073741823;

// Token codes. The order is the tokenizer's order of trial, so that the longer
// of two names sharing a prefix comes first ("SINH" before "SIN", "PI" before "P").
enum TokenCode : std::int32_t {
  kLiteral = 0,  // a run of digits; the next array element is its value
  kEnd = 1,      // "$", appended to every formula; also the empty placeholder
  kOpen = 2,     // "("
  kClose = 3,    // ")"
  kComma = 4,    // ",", a separator that vanishes when reduced
  kPlus = 5,     // "+"
  kMinus = 6,    // "-", binary only
  kTimes = 7,    // "*", also inserted between juxtaposed operands
  kDivide = 8,   // "/"
  kSinh = 9,     // "SINH"
  kCosh = 10,    // "COSH"
  kExp = 11,     // "EXP"
  kLn = 12,      // "LN"
  kPower = 13,   // "^"
  kSqrt = 14,    // "SQRT", of the absolute value
  kNegate = 15,  // "~", the unary minus the compiler marks
  kSin = 16,     // "SIN"
  kCos = 17,     // "COS"
  kArctan = 18,  // "ARCTAN"
  kTan = 19,     // "TAN"
  kAbs = 20,     // "ABS"
  kPi = 21,      // "PI"
  kR = 22,       // "R", the constant r
  kQ = 23,       // "Q", the constant q
  kP = 24,       // "P", the constant p
  kX = 25,       // "X", x of the point being computed
  kY = 26,       // "Y", y of the point being computed
  kU = 27,       // "U"
  kV = 28,       // "V"
  kK = 29,       // "K", a reserved name worth 0
  kT = 30,       // "T", the time
};

inline constexpr int kTokenCount = 30;

struct FormulaToken {
  std::string_view text;
  int arity;
};

// Indexed by token code 1..30; entry 0 (the literal) has no text.
extern const std::array<FormulaToken, kTokenCount + 1> FormulaTokens;

// What the parser does when a token arrives on top of another.
enum Relation : std::uint8_t {
  kShift = 0,            // keep the incoming token and read on
  kReduce = 1,           // reduce the entry below the incoming token
  kNeverBelowClose = 2,  // ")" is never shifted, so this never happens
  kUnclosedBracket = 3,  // end of text with "(" open: end quietly
  kUnopenedBracket = 4,  // ")" without "(": end quietly
  kPendingComma = 5,     // end of text after a top-level ",": end quietly
  kJuxtaposition = 7,    // insert "*" and read the incoming token again
};

// Relation of the incoming token (row) to the entry below it (column).
extern const std::array<std::array<std::uint8_t, kTokenCount + 1>, kTokenCount + 1> PrecedenceMatrix;

}  // namespace morvanta::formula
