#include "cli/failure_text.h"

#include "term/errors.h"

namespace morvanta::cli {

std::string Echoed(std::string_view text) {
  if (text.size() <= kEchoedBytes) return "'" + std::string(text) + "'";
  std::size_t cut = kEchoedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

std::string FormulaFailureText(const formula::CompileFailure& failure) {
  using formula::FailureKind;
  const std::string token = Echoed(failure.token);
  const std::string at = " at character " + std::to_string(failure.position);
  switch (failure.kind) {
    case FailureKind::kNone: return "";
    case FailureKind::kUnknownCharacter: return "unknown character " + token + at;
    case FailureKind::kUnknownName: return "unknown name " + token + at;
    case FailureKind::kEmptyFormula: return "the formula is empty";
    case FailureKind::kEmptyBrackets: return "empty brackets" + at;
    case FailureKind::kMissingOperandBefore: return "operand missing before " + token + at;
    case FailureKind::kMissingOperandAfter: return "operand missing after " + token + at;
    case FailureKind::kOperatorAtEnd: return "the formula ends with " + token + at;
    case FailureKind::kFunctionWithoutArgument: return "bracket missing after " + token + at;
    case FailureKind::kMissingOperator: return "operator missing before " + token + at;
    case FailureKind::kStrayComma: return "unexpected comma" + at;
  }
  return "";
}

std::string TermErrorText(std::uint8_t termError) {
  switch (termError) {
    case term::kSyntaxError: return "syntax: the text cannot be read";
    case term::kDomainError: return "domain: an operation is undefined for its operands";
    case term::kStepFunction: return "a step function (INT, HEAVISIDE) was used";
    case term::kRangeError: return "range: a value is too large or out of reach";
    default: return "TermError " + std::to_string(termError);
  }
}

}  // namespace morvanta::cli
