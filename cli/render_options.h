// The options of morvanta-cli render: one table, one entry per option with
// what it sets, its range or names, its start value for the help, and the
// handler that applies it. A new option is one entry and its handler.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/output_options.h"
#include "document/scene.h"
#include "render/control_values.h"
#include "render/pixel_view.h"

namespace morvanta::cli {

// What the options make of a render: the scene with the fields, the scale and
// the panel they set, and what to do with the drawing.
struct RenderJob {
  document::Scene scene;
  render::PixelSize panel = render::kDesignPanel;
  bool fit = false;
  long frames = 1;
  std::vector<std::string> outs;  // files, "-" for standard output
  std::string outDir;             // "" for none
  OutputOptions output;
  // The surface file --open read ("" for none), and which of its texts still
  // stand as it gave them: an option after it may change them.
  std::string openedFile;
  std::array<bool, render::kNumericFields> fieldsFromFile = {};
  std::array<bool, 3> formulasFromFile = {};  // x, y, z
};

struct RenderOption {
  std::string_view name;   // "--u-from"
  std::string_view value;  // what the value is called in the help, "T"; "" for a flag
  std::string_view help;   // what it sets
  void (*apply)(const std::string& value, RenderJob& job);
  std::string (*startValue)() = nullptr;  // the value without the option, for the help
  std::string (*choices)() = nullptr;     // the range or names it takes, for the help
  std::string_view shortName = {};        // "-o"
  bool repeats = false;                   // each value applies, in order
};

// The rules by which ParseArguments splits render's arguments.
std::vector<OptionRule> RenderOptionRules();

// Checks which options go together, then applies those given, in table
// order: the example first, then the fields it loaded are overridden.
// Throws UsageError, also when neither an example nor a formula is given.
void ApplyRenderOptions(const Arguments& args, RenderJob& job);

// One line (or a few) per option, for render --help.
std::string RenderOptionHelp();

// The option that sets a numeric field: "--u-from".
std::string_view FieldOption(render::NumericField field);

}  // namespace morvanta::cli
