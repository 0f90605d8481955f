#include "formula/compile_failure.h"

#include <cstdio>

namespace morvanta::formula {

namespace {

// Control characters, a tab for one, are shown by their code.
std::string Quoted(const std::string& text) {
  std::string quoted = "„";
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 32 && c != 127) {
      quoted += c;
      continue;
    }
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    quoted += code;
  }
  return quoted + "“";
}

std::string At(std::int32_t position) { return " an Stelle " + std::to_string(position); }

}  // namespace

std::string DescribeFailure(const CompileFailure& failure) {
  const std::string token = Quoted(failure.token);
  const std::string at = At(failure.position);
  switch (failure.kind) {
    case FailureKind::kNone: return "";
    case FailureKind::kUnknownCharacter: return "Unbekanntes Zeichen " + token + at;
    case FailureKind::kUnknownName: return "Unbekannter Name " + token + at;
    case FailureKind::kEmptyFormula: return "Die Formel ist leer";
    case FailureKind::kEmptyBrackets: return "Leere Klammer" + at;
    case FailureKind::kMissingOperandBefore: return "Operand fehlt vor " + token + at;
    case FailureKind::kMissingOperandAfter: return "Operand fehlt nach " + token + at;
    case FailureKind::kOperatorAtEnd: return "Formel endet mit " + token + at;
    case FailureKind::kFunctionWithoutArgument: return "Klammer fehlt nach " + token + at;
    case FailureKind::kMissingOperator: return "Operator fehlt vor " + token + at;
    case FailureKind::kStrayComma: return "Unerwartetes Komma" + at;
  }
  return "";
}

}  // namespace morvanta::formula
