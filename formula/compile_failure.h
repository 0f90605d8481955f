// Why and where a surface formula did not compile. The compiler itself only
// ever answers "" or "F§§§"; this is what it knows besides, for a front end
// that wants to show the place: which formula, the character where the trouble
// starts, counted as the user sees the text, and a kind with its German sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta::formula {

// The ways a compile can fail. Quiet ends (an unclosed bracket, a ")" without
// its "(", a pending top-level ",") are no failures and have no kind.
enum class FailureKind : std::uint8_t {
  kNone,                     // the formula compiled
  kUnknownCharacter,         // a character that begins no token and is no letter: "2.5", "u?v", "ä"
  kUnknownName,              // a letter that begins no name of the language: "a", "2w", "exq(u)"
  kEmptyFormula,             // the text ends before anything was read: "", blanks only
  kEmptyBrackets,            // brackets with nothing inside where a value is needed: "()", "u()", "sin()"
  kMissingOperandBefore,     // an operator with no value on its left: "*u", " -u" (the blank keeps "-" binary)
  kMissingOperandAfter,      // an operator followed by another operator or a closing bracket: "u*-v", "(u+)"
  kOperatorAtEnd,            // the text ends right after an operator: "u+", "-"
  kFunctionWithoutArgument,  // a function name not directly followed by its bracket: "sin u", "sin2", "u+sin"
  kMissingOperator,          // a value directly after a bracketed group: "(u+1)v", "(u+1)(v+1)"
  kStrayComma,               // a "," inside brackets that leaves two values side by side: "(u,v)", "sin(2,5)"
};

struct CompileFailure {
  FailureKind kind = FailureKind::kNone;
  int formula = 0;            // 0, 1, 2 for the x, y, z formula of CompileFormulas
  std::int32_t position = 0;  // 1-based, in UTF-8 code points of the text as given
  std::string token;          // the text there as the user typed it: the character, name or operator
};

// The German sentence for a failure, such as „Unbekanntes Zeichen „.“ an
// Stelle 5“ or „Operand fehlt nach „*“ an Stelle 3“ (UTF-8); "" for kNone.
// Both languages' texts are tables in one place, keyed by the kind.
std::string DescribeFailure(const CompileFailure& failure);
// The same in morvanta-cli's English: "unknown name 'foo' at character 3".
std::string DescribeFailureInEnglish(const CompileFailure& failure);

// A text quoted in morvanta-cli's English, cut after kEchoedBytes (at a
// character's start) with "..." and its length, so that a pasted formula of
// a megabyte echoes as a line: "'1+1+1...' (900000 bytes)". The formula
// failures above quote their token so; the CLI quotes numbers and terms so.
inline constexpr std::size_t kEchoedBytes = 60;
std::string EchoedInEnglish(std::string_view text);

}  // namespace morvanta::formula
