// How the term interpreter reports failures: the status codes it leaves in
// TermError, the cap and failure value TermLimit, and the one exception for
// floating-point faults that no guard turns into a code.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace morvanta::term {

// The outcome of an evaluation, kept in TermError. A failure does not stop the
// evaluation: the failing operation yields 0 or TermLimit and parsing goes on.
enum TermErrorCode : std::uint8_t {
  kNoError = 0,       // the text was read and every operation was defined
  kSyntaxError = 1,   // unreadable text: an unknown byte, an unknown function name, an empty text
  kDomainError = 2,   // an operation or function was given operands outside its domain
  kStepFunction = 3,  // INT or HEAVISIDE was used, whose value jumps
  kRangeError = 4,    // a value grew past TermLimit, or an argument lies beyond what a routine computes
};

// The cap of a result and the value of several failures.
inline constexpr double TermLimit = 10000000000.0;

// The floating-point faults that no guard turns into a code.
enum class FaultKind : std::uint8_t {
  kOverflow,           // a result grew past the largest double
  kInvalidOperation,   // a result is not a number, as 0/0 or inf - inf give
  kIntegerConversion,  // a value needed as an integer lies outside the signed 64-bit range
  kLogarithmOfZero,    // EXPP took the logarithm of a P of 0
};

// The texts of the codes and faults, one table per language: English as
// morvanta-cli prints them, German as the window shows them.
//
// The kind of a fault: "floating-point overflow", „Gleitkommaüberlauf“.
const char* FaultText(FaultKind kind);
const char* GermanFaultText(FaultKind kind);
// What a TermError code means for the field that left it, "" for kNoError:
// "syntax: the text cannot be read", „Syntaxfehler – das Feld zählt als 0“.
std::string TermErrorText(std::uint8_t termError);
std::string GermanTermErrorText(std::uint8_t termError);

// A fault in an operation without a guard. The evaluation is abandoned;
// TermError and termP keep what they held then. what() is FaultText(Kind()).
class TermFault : public std::runtime_error {
 public:
  explicit TermFault(FaultKind kind);
  FaultKind Kind() const { return kind_; }

 private:
  FaultKind kind_;
};

// v itself when finite; otherwise the fault it stands for.
double CheckFinite(double v);

// x rounded to the nearest integer, ties to even; truncated toward zero. Both
// fault outside the signed 64-bit range.
std::int64_t RoundToInt64(double x);
std::int64_t TruncToInt64(double x);

}  // namespace morvanta::term
