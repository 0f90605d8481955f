// compile and eval: the surface-formula engine, one formula per text.
#include <cstdio>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/text_input.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"

namespace morvanta::cli {

namespace {

int RunCompile(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {{"--explain", false}});
  const bool explain = parsed.Has("--explain");
  formula::FormulaCompiler compiler;
  bool failed = false;
  for (const std::string& text : TextsOrStdin(parsed.texts)) {
    formula::ParseArrayType code;
    if (!compiler.CompileFormula(text, code)) {
      failed = true;
      const std::string error(formula::kCompileError);
      if (explain)
        std::printf("%s\t%d\t%s\n", error.c_str(), compiler.Failure().position,
                    formula::DescribeFailure(compiler.Failure()).c_str());
      else
        std::printf("%s\t0\n", error.c_str());
      continue;
    }
    std::string joined;
    for (std::int32_t element : code) {
      if (!joined.empty()) joined += ',';
      joined += std::to_string(element);
    }
    std::printf("%s\t%d\n", joined.c_str(), formula::DetectTime(code) ? 1 : 0);
  }
  return failed ? 1 : 0;
}

int RunEval(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {{"--u", true},
                                                 {"--v", true},
                                                 {"--t", true},
                                                 {"--x", true},
                                                 {"--y", true},
                                                 {"--p", true},
                                                 {"--q", true},
                                                 {"--r", true}});
  formula::FormulaVariables values;
  values.u = parsed.Number("--u", 0);
  values.v = parsed.Number("--v", 0);
  values.t = parsed.Number("--t", 0);
  values.x = parsed.Number("--x", 0);
  values.y = parsed.Number("--y", 0);
  values.p = parsed.Number("--p", 0);
  values.q = parsed.Number("--q", 0);
  values.r = parsed.Number("--r", 0);
  formula::FormulaCompiler compiler;
  bool failed = false;
  for (const std::string& text : TextsOrStdin(parsed.texts)) {
    formula::ParseArrayType code;
    if (!compiler.CompileFormula(text, code)) {
      std::printf("%s\n", std::string(formula::kCompileError).c_str());
      failed = true;
      continue;
    }
    std::int32_t index = 0;
    std::printf("%.17g\n", formula::EvaluateCode(code, index, values));
  }
  return failed ? 1 : 0;
}

}  // namespace

const Command kCompileCommand = {
    "compile",
    "compile [--explain] TEXT...",
    "compiled code of each surface formula, and whether it uses t",
    [] {
      return std::string(
          "One line per TEXT: the compiled code in prefix order, its numbers joined by ',',\n"
          "a tab, and 1 when the formula uses t, else 0. A formula that does not compile\n"
          "gives 'F§§§<tab>0'.\n\n"
          "  --explain   for a formula that does not compile: F§§§, the character where the\n"
          "              trouble starts (counted from 1) and why, in the window's German\n"
          "  -           a single '-' reads the texts from standard input, one per line\n\n"
          "Exit status: 0 every formula compiled, 1 one did not, 2 a usage error.\n");
    },
    RunCompile,
};

const Command kEvalCommand = {
    "eval",
    "eval [--u U] [--v V] [--t T] [--x X] [--y Y] [--p P] [--q Q] [--r R] TEXT...",
    "value of each surface formula",
    [] {
      return std::string(
          "One line per TEXT: its value as the drawing computes it (%.17g), or F§§§ when it\n"
          "does not compile.\n\n"
          "  --u U, --v V, --t T   the parameters (default 0)\n"
          "  --x X, --y Y          x and y of the point, as X and Y read them (default 0)\n"
          "  --p P, --q Q, --r R   the constants (default 0)\n"
          "  -                     a single '-' reads the texts from standard input, one per line\n\n"
          "Numbers take a decimal point or comma: --u 2,5 is --u 2.5.\n"
          "Exit status: 0 every formula compiled, 1 one did not, 2 a usage error.\n");
    },
    RunEval,
};

}  // namespace morvanta::cli
