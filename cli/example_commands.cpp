// examples and example: the built-in catalogue as text.
#include <cstdio>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/commands.h"

namespace morvanta::cli {

namespace {

int RunExamples(const CommandArgs& args) {
  if (!ParseArguments(args, {}).texts.empty()) throw UsageError("takes no arguments");
  for (const std::string& name : catalogue::ExampleNames()) std::printf("%s\n", name.c_str());
  return 0;
}

int RunExample(const CommandArgs& args) {
  const Arguments parsed = ParseArguments(args, {});
  if (parsed.texts.size() != 1) throw UsageError("takes one record number");
  const double n = ParseNumber(parsed.texts[0], "the record number");
  if (n != static_cast<int>(n) || n < 1 || n > catalogue::kExampleCount)
    throw UsageError("record numbers run from 1 to " + std::to_string(catalogue::kExampleCount));
  for (const std::string& line : catalogue::ExampleRecordLines(static_cast<int>(n))) std::printf("%s\n", line.c_str());
  return 0;
}

}  // namespace

const Command kExamplesCommand = {
    "examples",
    "examples",
    "the names of the built-in examples, in catalogue order",
    [] {
      return std::string(
          "One name a line, as \"Beispiele\" shows it; the number in brackets is the record\n"
          "number that 'example N' and 'render --example N' take.\n");
    },
    RunExamples,
};

const Command kExampleCommand = {
    "example",
    "example N",
    "the 24 lines of example record N",
    [] {
      return std::string(
          "The record as the catalogue holds it, one value a line:\n"
          "   1      the header, '[' and the number\n"
          "   2- 4   the x, y and z formulas\n"
          "   5- 7   p, q and r, as terms\n"
          "   8-10   u, v and t from, as terms\n"
          "  11-13   u, v and t to, as terms\n"
          "  14-16   the u, v and t counts\n"
          "  17-19   the X, Y and Z angles in degrees\n"
          "  20      the projection: 0 Orthogonalprojektion, 1 Zentralperspektive,\n"
          "          2 Kavalierperspektive\n"
          "  21      the scale in pixels per unit\n"
          "  22      the animation step period in ms\n"
          "  23      the colouring: 0 nach x-Werten ... 5 nach t-Werten\n"
          "  24      the colour scheme: 0 Rot-Gelb ... 8 Blau-Hellblau\n"
          "Numbers may have a decimal point or comma.\n");
    },
    RunExample,
};

}  // namespace morvanta::cli
