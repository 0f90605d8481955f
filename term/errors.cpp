#include "term/errors.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace morvanta::term {

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t ToInt64(double integral) {
  if (!(integral >= -kTwoTo63 && integral < kTwoTo63)) throw TermFault(FaultKind::kIntegerConversion);
  return static_cast<std::int64_t>(integral);
}

// One language's texts: the codes by TermError, any other code around its
// number, and the faults by kind.
struct Language {
  std::array<const char*, kRangeError + 1> codes;
  const char* otherCodeBefore;
  const char* otherCodeAfter;
  std::array<const char*, static_cast<std::size_t>(FaultKind::kLogarithmOfZero) + 1> faults;
  const char* otherFault;
};

constexpr Language kEnglish = {
    {"", "syntax: the text cannot be read", "domain: an operation is undefined for its operands",
     "a step function (INT, HEAVISIDE) was used", "range: a value is too large or out of reach"},
    "TermError ",
    "",
    {"floating-point overflow", "invalid floating-point operation", "integer conversion out of range",
     "logarithm of 0"},
    "unknown floating-point fault",
};

constexpr Language kGerman = {
    {"", "Syntaxfehler – das Feld zählt als 0",
     "Außerhalb des Definitionsbereichs, etwa Division durch 0 – das Feld zählt als 0",
     "Sprungfunktion INT oder HEAVISIDE – das Feld zählt als 0", "Wert zu groß – das Feld zählt als 0"},
    "Fehler ",
    " – das Feld zählt als 0",
    {"Gleitkommaüberlauf", "Ungültige Gleitkommaoperation", "Ganzzahlumwandlung außerhalb des Wertebereichs",
     "Logarithmus von 0"},
    "Unbekannter Gleitkommafehler",
};

std::string CodeText(const Language& language, std::uint8_t termError) {
  if (termError < language.codes.size()) return language.codes[termError];
  return language.otherCodeBefore + std::to_string(termError) + language.otherCodeAfter;
}

const char* Fault(const Language& language, FaultKind kind) {
  const auto k = static_cast<std::size_t>(kind);
  return k < language.faults.size() ? language.faults[k] : language.otherFault;
}

}  // namespace

const char* FaultText(FaultKind kind) { return Fault(kEnglish, kind); }

const char* GermanFaultText(FaultKind kind) { return Fault(kGerman, kind); }

std::string TermErrorText(std::uint8_t termError) { return CodeText(kEnglish, termError); }

std::string GermanTermErrorText(std::uint8_t termError) { return CodeText(kGerman, termError); }

TermFault::TermFault(FaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

double CheckFinite(double v) {
  if (std::isnan(v)) throw TermFault(FaultKind::kInvalidOperation);
  if (std::isinf(v)) throw TermFault(FaultKind::kOverflow);
  return v;
}

std::int64_t RoundToInt64(double x) { return ToInt64(std::nearbyint(x)); }

std::int64_t TruncToInt64(double x) { return ToInt64(std::trunc(x)); }

}  // namespace morvanta::term
