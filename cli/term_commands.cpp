// term, special, airy and jacobi: the term interpreter and the special
// functions, one line of answers per evaluation.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "specfun/airy.h"
#include "specfun/dispatcher.h"
#include "specfun/jacobi.h"
#include "term/encoding.h"
#include "term/interpreter.h"

namespace morvanta::cli {

namespace {

void ExpectCount(const Arguments& parsed, std::size_t count, const char* usage) {
  if (parsed.texts.size() != count) throw UsageError(std::string("usage: morvanta-cli ") + usage);
}

int RunTerm(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {{"--x", true}, {"--field", false}});
  const bool field = parsed.Has("--field");
  if (field && parsed.Has("--x")) throw UsageError("--field evaluates as the window does, with x = 1; drop --x");
  const double x = parsed.Number("--x", 1);
  // One interpreter for all texts, so P and the random state carry over as
  // in one run of the program.
  term::TermInterpreter interpreter;
  bool failed = false;
  for (const std::string& text : TextsOrStdin(parsed.texts)) {
    try {
      const double value =
          field ? interpreter.FieldValue(text) : interpreter.EvaluateTerm(term::ToWindows1252(text), x);
      std::printf("%.17g %d\n", value, interpreter.TermError);
      failed = failed || interpreter.TermError != 0;
    } catch (const term::TermFault& fault) {
      std::printf("fault %d %s\n", interpreter.TermError, fault.what());
      failed = true;
    }
  }
  return failed ? 1 : 0;
}

int RunSpecial(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {});
  ExpectCount(parsed, 2, "special CODE X");
  const long code = ParseInteger(parsed.texts[0], "CODE", 0, 255);
  if (std::ranges::find(specfun::kSpecialFunctionCodes, code) == specfun::kSpecialFunctionCodes.end()) {
    std::string codes;
    for (const specfun::SpecialFunctionCode known : specfun::kSpecialFunctionCodes)
      codes += (codes.empty() ? "" : ", ") + std::to_string(known);
    throw UsageError("unknown CODE " + parsed.texts[0] + "; the codes are " + codes);
  }
  const double x = ParseNumber(parsed.texts[1], "X");
  bool failed = false;
  std::uint8_t termError = 0;
  const double value = specfun::EvalSpecialFunction(static_cast<std::uint8_t>(code), failed, x, 0, termError);
  std::printf("%.17g %d\n", value, failed ? 1 : 0);
  return 0;
}

int RunAiry(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {});
  ExpectCount(parsed, 1, "airy X");
  double ai, bi;
  specfun::AiryAiBi(ParseNumber(parsed.texts[0], "X"), ai, bi);
  std::printf("%.17g %.17g\n", ai, bi);
  return 0;
}

int RunJacobi(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {});
  ExpectCount(parsed, 2, "jacobi U MC");
  const double u = ParseNumber(parsed.texts[0], "U");
  const double mc = ParseNumber(parsed.texts[1], "MC");
  if (!(mc > 0)) throw UsageError("MC, the complementary parameter 1 - k², must be positive");
  double sn, cn, dn;
  specfun::JacobiSnCnDn(u, mc, sn, cn, dn);
  std::printf("%.17g %.17g %.17g\n", sn, cn, dn);
  return 0;
}

}  // namespace

const Command kTermCommand = {
    "term",
    "term [--x X] [--field] TEXT...",
    "value and TermError of each term, as the numeric fields compute them",
    [] {
      return std::string(
          "One line per TEXT: 'VALUE TERMERROR', or 'fault TERMERROR WHY' for a floating-point\n"
          "fault. TERMERROR is 0 none, 1 syntax, 2 domain, 3 step function used, 4 range.\n"
          "The texts share one interpreter, as in one run of the window: P, set by ';',\n"
          "and the random numbers of MCARLO carry over from text to text.\n\n"
          "  --x X     the variable X (default 1); the text is taken as it stands, in upper\n"
          "            case, as the interpreter expects it\n"
          "  --field   as the window reads a field: a..z in upper case, ',' as '.', X = 1,\n"
          "            and 0 when TermError is not 0\n"
          "  -         a single '-' reads the texts from standard input, one per line\n\n"
          "Exit status: 0 every text evaluated with TermError 0, 1 a TermError or a fault,\n"
          "2 a usage error.\n");
    },
    RunTerm,
};

const Command kSpecialCommand = {
    "special",
    "special CODE X",
    "a special function of the term interpreter at X",
    [] {
      return std::string(
          "Prints the value of special function CODE at X and 1 when the function refused\n"
          "X, else 0. CODE: 2 ln Γ(x), 4 Bessel J0(x), 5 Bessel J1(x), 16 digamma ψ(x).\n");
    },
    RunSpecial,
};

const Command kAiryCommand = {
    "airy",  "airy X", "the Airy functions Ai(X) and Bi(X)", [] { return std::string("Prints Ai(X) and Bi(X).\n"); },
    RunAiry,
};

const Command kJacobiCommand = {
    "jacobi",
    "jacobi U MC",
    "the Jacobi elliptic functions sn, cn and dn",
    [] { return std::string("Prints sn, cn and dn of U for the complementary parameter MC = 1 - k² (MC > 0).\n"); },
    RunJacobi,
};

}  // namespace morvanta::cli
