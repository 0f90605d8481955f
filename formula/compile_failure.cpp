#include "formula/compile_failure.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace morvanta::formula {

namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(FailureKind::kStrayComma) + 1;

// What a failure of each kind names after its words: the token there, the
// place. The same in every language.
struct Shape {
  bool token, place;
};
constexpr Shape kShapes[kKinds] = {
    {false, false},  // kNone
    {true, true},    // kUnknownCharacter
    {true, true},    // kUnknownName
    {false, false},  // kEmptyFormula
    {false, true},   // kEmptyBrackets
    {true, true},    // kMissingOperandBefore
    {true, true},    // kMissingOperandAfter
    {true, true},    // kOperatorAtEnd
    {true, true},    // kFunctionWithoutArgument
    {true, true},    // kMissingOperator
    {false, true},   // kStrayComma
};

// One language's failure texts: the words of each kind, by kind, and how the
// token and the place read.
struct Language {
  std::array<std::string_view, kKinds> words;
  std::string_view open, close;  // around the token
  bool controlCodes;             // control characters in the token shown by their code
  std::string_view at;           // before the place
};

// The window's.
constexpr Language kGerman = {
    {"", "Unbekanntes Zeichen", "Unbekannter Name", "Die Formel ist leer", "Leere Klammer", "Operand fehlt vor",
     "Operand fehlt nach", "Formel endet mit", "Klammer fehlt nach", "Operator fehlt vor", "Unerwartetes Komma"},
    "„",
    "“",
    true,
    " an Stelle "};

// morvanta-cli's.
constexpr Language kEnglish = {{"", "unknown character", "unknown name", "the formula is empty", "empty brackets",
                                "operand missing before", "operand missing after", "the formula ends with",
                                "bracket missing after", "operator missing before", "unexpected comma"},
                               "'",
                               "'",
                               false,
                               " at character "};

// Control characters, a tab for one, are shown by their code.
std::string Quoted(const std::string& text, const Language& language) {
  std::string quoted(language.open);
  for (char c : text) {
    if (!language.controlCodes || (static_cast<unsigned char>(c) >= 32 && c != 127)) {
      quoted += c;
      continue;
    }
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    quoted += code;
  }
  return quoted += language.close;
}

std::string Describe(const CompileFailure& failure, const Language& language) {
  const auto kind = static_cast<std::size_t>(failure.kind);
  std::string text(language.words.at(kind));
  if (kShapes[kind].token)
    text += " " + (language.controlCodes ? Quoted(failure.token, language) : EchoedInEnglish(failure.token));
  if (kShapes[kind].place) text += std::string(language.at) + std::to_string(failure.position);
  return text;
}

}  // namespace

std::string EchoedInEnglish(std::string_view text) {
  if (text.size() <= kEchoedBytes) return "'" + std::string(text) + "'";
  std::size_t cut = kEchoedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

std::string DescribeFailure(const CompileFailure& failure) { return Describe(failure, kGerman); }

std::string DescribeFailureInEnglish(const CompileFailure& failure) { return Describe(failure, kEnglish); }

}  // namespace morvanta::formula
