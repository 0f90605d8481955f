#include "cli/render_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/list_names.h"
#include "cli/output_formats.h"
#include "cli/surface_input.h"
#include "export/mesh_options.h"
#include "export/picture_export.h"
#include "render/item_names.h"

namespace morvanta::cli {

namespace {

using render::NumericField;

constexpr std::array<std::string_view, render::kNumericFields> kFieldOptions = {
    "--u-from", "--u-to", "--v-from", "--v-to", "--t-from", "--t-to", "--p", "--q", "--r"};
constexpr std::string_view kCountOptions[] = {"--u-count", "--v-count", "--t-count"};

const render::ControlValues kStart;

template <NumericField field>
void SetField(const std::string& value, RenderJob& job) {
  render::FieldText(job.scene.values, field) = value;
  job.fieldsFromFile[static_cast<std::size_t>(field)] = false;
}

template <NumericField field>
std::string StartField() {
  return render::FieldText(kStart, field);
}

// A numeric field's option: its text goes to the field as it stands.
template <NumericField field>
constexpr RenderOption FieldEntry(std::string_view help) {
  return {kFieldOptions[static_cast<std::size_t>(field)], "T", help, SetField<field>, StartField<field>};
}

template <int n>
void SetFormula(const std::string& value, RenderJob& job) {
  job.scene.values.edits[n] = value;
  job.formulasFromFile[n] = false;
}

std::string StartFormula() { return "empty"; }

// Spin edit n: the counts 1..3.
template <int n>
void SetCount(const std::string& value, RenderJob& job) {
  const render::SpinLimits limits = render::SpinEditLimits(n);
  job.scene.values.SetSpin(
      n, static_cast<double>(
             ParseInteger(value, kCountOptions[n - 1], static_cast<long>(limits.low), static_cast<long>(limits.high))));
}

template <int n>
std::string StartCount() {
  return std::to_string(static_cast<int>(kStart.spins[n - 1]));
}

template <int n>
std::string CountRange() {
  const render::SpinLimits limits = render::SpinEditLimits(n);
  return std::to_string(static_cast<int>(limits.low)) + " to " + std::to_string(static_cast<int>(limits.high));
}

template <int n>
constexpr RenderOption CountEntry(std::string_view help) {
  return {kCountOptions[n - 1], "N", help, SetCount<n>, StartCount<n>, CountRange<n>};
}

void SetExample(const std::string& value, RenderJob& job) {
  const long n = ParseInteger(value, "--example", 1, catalogue::kExampleCount);
  job.scene.ApplyRecord(catalogue::Example(static_cast<int>(n)));
}

// Three angles "AX,AY,AZ"; with decimal commas, separated by ";".
void SetAngles(const std::string& value, RenderJob& job) {
  const char separator = value.find(';') != std::string::npos ? ';' : ',';
  std::vector<std::string> parts(1);
  for (char c : value) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  if (parts.size() != 3)
    throw UsageError("--angles takes AX,AY,AZ (or AX;AY;AZ with decimal commas), not '" + value + "'");
  for (int k = 0; k < 3; ++k) {
    const double degrees = ParseNumber(parts[static_cast<std::size_t>(k)], "--angles");
    const render::SpinLimits limits = render::SpinEditLimits(4 + k);
    if (degrees < limits.low || degrees > limits.high)
      throw UsageError("--angles takes degrees from " + std::to_string(static_cast<int>(limits.low)) + " to " +
                       std::to_string(static_cast<int>(limits.high)));
    job.scene.values.SetSpin(4 + k, degrees);
  }
}

std::string StartAngles() {
  return std::to_string(static_cast<int>(kStart.spins[3])) + "," + std::to_string(static_cast<int>(kStart.spins[4])) +
         "," + std::to_string(static_cast<int>(kStart.spins[5]));
}

std::string StartName(std::span<const std::string_view> names, int item) { return std::string(names[item]); }

// "WxH" within [low, high] each way.
render::PixelSize ParseSize(const std::string& value, std::string_view option, int low, int high) {
  const std::size_t x = value.find('x');
  const auto invalid = [&] {
    return UsageError(std::string(option) + " takes WxH, from " + std::to_string(low) + "x" + std::to_string(low) +
                      " to " + std::to_string(high) + "x" + std::to_string(high) + ", not '" + value + "'");
  };
  if (x == std::string::npos) throw invalid();
  try {
    return {static_cast<int>(ParseInteger(value.substr(0, x), option, low, high)),
            static_cast<int>(ParseInteger(value.substr(x + 1), option, low, high))};
  } catch (const UsageError&) {
    throw invalid();
  }
}

std::string SizeText(render::PixelSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The image control sits 1 pixel inside the drawing panel, so a picture of
// W x H needs a panel of (W + 1) x (H + 1).
constexpr int kPanelBorder = 1;

std::string FormatNames() {
  std::string names;
  for (const OutputFormat& format : OutputFormats())
    names += (names.empty() ? "" : ", ") + std::string(format.extension) + " (" + std::string(format.description) + ")";
  return names;
}

// Characters of a UTF-8 text: the bytes that do not continue one.
std::size_t Columns(const std::string& text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text broken into lines of at most kHelpWidth characters, each indented.
std::string Wrapped(const std::string& text, std::size_t indent) {
  constexpr std::size_t kHelpWidth = 80;
  std::string wrapped, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && indent + Columns(line) + 1 + Columns(word) > kHelpWidth) {
      wrapped += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return wrapped + std::string(indent, ' ') + line + "\n";
}

const RenderOption kRenderOptions[] = {
    {"--example", "N", "loads example N (1 to 119) as \"Beispiele\" does; the options below change its fields",
     SetExample},
    {"--open", "FILE", "loads a surface file as \"Datei\" opens it; the options below change its fields",
     OpenSurfaceFile},
    {"--x", "F", "the x formula", SetFormula<0>, StartFormula},
    {"--y", "F", "the y formula", SetFormula<1>, StartFormula},
    {"--z", "F", "the z formula", SetFormula<2>, StartFormula},
    FieldEntry<NumericField::kP>("the constant p, a term as the field takes it"),
    FieldEntry<NumericField::kQ>("the constant q, a term"),
    FieldEntry<NumericField::kR>("the constant r, a term"),
    FieldEntry<NumericField::kUFrom>("where u starts, a term"),
    FieldEntry<NumericField::kUTo>("where u ends, a term"),
    CountEntry<1>("intervals of u"),
    FieldEntry<NumericField::kVFrom>("where v starts, a term"),
    FieldEntry<NumericField::kVTo>("where v ends, a term"),
    CountEntry<2>("intervals of v"),
    FieldEntry<NumericField::kTFrom>("where t starts, a term"),
    FieldEntry<NumericField::kTTo>("where t ends, a term"),
    CountEntry<3>("time steps"),
    {"--time-index", "N", "the time step drawn first, 0 to 100",
     [](const std::string& value, RenderJob& job) {
       job.scene.values.timeIndex = static_cast<int>(ParseInteger(value, "--time-index", 0, 100));
     },
     [] { return std::to_string(kStart.timeIndex); }},
    {"--angles", "AX,AY,AZ", "the X, Y and Z angles in degrees, 0 to 360; with decimal commas AX;AY;AZ", SetAngles,
     StartAngles},
    {"--projection", "P", "the projection",
     [](const std::string& value, RenderJob& job) {
       job.scene.values.view.projection = ItemFromText(value, kProjectionList);
     },
     [] { return StartName(render::kProjectionNames, kStart.view.projection); },
     [] { return ListNames(kProjectionList); }},
    {"--coloring", "C", "what the facet colour follows",
     [](const std::string& value, RenderJob& job) {
       job.scene.values.view.coloring = ItemFromText(value, kColoringList);
     },
     [] { return StartName(render::kColoringNames, kStart.view.coloring); }, [] { return ListNames(kColoringList); }},
    {"--scheme", "S", "the colour scheme",
     [](const std::string& value, RenderJob& job) {
       job.scene.values.view.colorScheme = ItemFromText(value, kSchemeList);
     },
     [] { return StartName(render::kSchemeNames, kStart.view.colorScheme); }, [] { return ListNames(kSchemeList); }},
    {"--grid-off", "", "\"Gitternetz ausschalten\": no grid lines",
     [](const std::string&, RenderJob& job) { job.scene.values.view.gridOff = true; }},
    {"--dark-underside", "", "\"dunkle Unterseite\": facets seen from below in dark grey",
     [](const std::string&, RenderJob& job) { job.scene.values.view.darkUnderside = true; }},
    {"--grid-only", "", "\"nur Gitter\": the grid without filled facets",
     [](const std::string&, RenderJob& job) { job.scene.values.view.gridOnly = true; }},
    {"--black-background", "", "\"schwarzer Hintergrund\"",
     [](const std::string&, RenderJob& job) { job.scene.values.blackBackground = true; }},
    {"--exact", "", "\"Exakte Verdeckung\": each pixel shows the facet nearest to the eye there",
     [](const std::string&, RenderJob& job) { job.scene.values.view.exactOcclusion = true; }},
    {"--lighting", "", "\"Beleuchtung\": facets shaded by a light at the eye",
     [](const std::string&, RenderJob& job) { job.scene.values.view.lighting = true; }},
    {"--smooth", "", "\"Kanten glätten\": antialiased facet edges and grid lines",
     [](const std::string&, RenderJob& job) { job.scene.values.view.smoothEdges = true; }},
    {"--axes", "", "\"Achsen\": the x, y and z axes as labelled arrows",
     [](const std::string&, RenderJob& job) { job.scene.values.view.axes = true; }},
    {"--scale", "S", "pixels per model unit, above 0; an example brings its own",
     [](const std::string& value, RenderJob& job) {
       const double scale = ParseNumber(value, "--scale");
       if (scale <= 0) throw UsageError("--scale takes a positive number");
       job.scene.renderer.SetScale(scale);
     },
     [] { return std::to_string(static_cast<int>(render::kStartScale)); }},
    {"--fit", "", "the scale at which the surface fills the picture with a small margin (over all frames)",
     [](const std::string&, RenderJob& job) { job.fit = true; }},
    {"--panel", "WxH", "the window's drawing panel, 8x8 to 10000x10000; the picture is 1 smaller each way",
     [](const std::string& value, RenderJob& job) { job.panel = ParseSize(value, "--panel", 8, 10000); },
     [] { return SizeText(render::kDesignPanel); }},
    {"--size", "WxH", "the picture exactly W x H pixels, 8x8 to 10000x10000",
     [](const std::string& value, RenderJob& job) {
       const render::PixelSize size = ParseSize(value, "--size", 8, 10000);
       job.panel = {size.width + kPanelBorder, size.height + kPanelBorder};
     },
     [] {
       return SizeText({render::kDesignPanel.width - kPanelBorder, render::kDesignPanel.height - kPanelBorder});
     }},
    {"--frames", "N",
     "draws N frames of the time animation, 1 to 100000; --out keeps the last; a GIF gets N frames, its steps "
     "repeating, in place of one round",
     [](const std::string& value, RenderJob& job) {
       job.frames = ParseInteger(value, "--frames", 1, 100000);
       job.output.animation.frames = static_cast<int>(job.frames);
     },
     [] { return std::string("1"); }},
    {"--delay", "CS", "a GIF's delay between frames in hundredths of a second, 2 to 65535; else the animation's own",
     [](const std::string& value, RenderJob& job) {
       job.output.animation.delay = static_cast<int>(ParseInteger(value, "--delay", 2, 65535));
     }},
    {"--quiet", "", "no progress on stderr while a GIF is drawn",
     [](const std::string&, RenderJob& job) { job.output.quiet = true; }},
    {"--background", "B",
     "the pictures' background: white, black, transparent (a PNG with an alpha channel; the other formats "
     "as the window shows it) or #RRGGBB",
     [](const std::string& value, RenderJob& job) {
       const std::optional<exports::PictureBackground> background = exports::BackgroundOfName(value);
       if (!background)
         throw UsageError("--background takes white, black, transparent or #RRGGBB, not '" + value + "'");
       job.output.background = *background;
     },
     [] { return std::string("as the window shows it"); }},
    {"--mesh-grid", "N",
     "samples a mesh (OBJ, STL, PLY) alone at N x N intervals over the same ranges, 1 to 400; the picture "
     "keeps its grid",
     [](const std::string& value, RenderJob& job) {
       job.output.mesh.grid = static_cast<int>(ParseInteger(value, "--mesh-grid", 1, exports::kMeshGridMost));
     },
     [] { return std::string("the picture's, --u-count x --v-count"); }},
    {"--thickness", "D",
     "makes a mesh a closed solid shell D model units thick, above 0 up to 100: the surface moved D/2 along its "
     "normals either way, the two sheets joined along its border; a closed surface becomes a hollow solid",
     [](const std::string& value, RenderJob& job) {
       const double thickness = ParseNumber(value, "--thickness");
       if (!(thickness > 0 && thickness <= exports::kThicknessMost))
         throw UsageError("--thickness takes a number above 0 up to 100, not '" + value + "'");
       job.output.mesh.thickness = thickness;
     },
     [] { return std::string("none, the surface alone"); }},
    {"--out", "FILE",
     "writes to FILE in the format its extension names, or PNG to standard output for '-'; given again, "
     "writes each file",
     [](const std::string& value, RenderJob& job) {
       FormatOf(value);
       job.outs.push_back(value);
     },
     nullptr, FormatNames, "-o", true},
    {"--out-dir", "DIR", "writes every frame to DIR/frame-0000.png, frame-0001.png, ...",
     [](const std::string& value, RenderJob& job) { job.outDir = value; }},
};

// Options that exclude each other.
const std::pair<std::string_view, std::string_view> kExclusive[] = {{"--out", "--out-dir"},
                                                                    {"--panel", "--size"},
                                                                    {"--scale", "--fit"},
                                                                    {"--example", "--open"},
                                                                    {"--background", "--black-background"}};

}  // namespace

std::vector<OptionRule> RenderOptionRules() {
  std::vector<OptionRule> rules;
  for (const RenderOption& option : kRenderOptions)
    rules.push_back({option.name, !option.value.empty(), option.shortName, option.repeats});
  return rules;
}

void ApplyRenderOptions(const Arguments& args, RenderJob& job) {
  for (const auto& [first, second] : kExclusive)
    if (args.Has(first) && args.Has(second))
      throw UsageError(std::string(first) + " and " + std::string(second) + " exclude each other");
  for (const RenderOption& option : kRenderOptions) {
    if (!args.Has(option.name)) continue;
    if (option.repeats)
      for (const std::string& value : args.Values(option.name)) option.apply(value, job);
    else
      option.apply(args.Value(option.name), job);
  }
  // From the start-up state alone, the formulas are empty: nothing to draw.
  if (!args.Has("--example") && !args.Has("--open") && !args.Has("--x") && !args.Has("--y") && !args.Has("--z"))
    throw UsageError("give --example N, --open FILE or --x, --y and --z");
}

std::string RenderOptionHelp() {
  std::string help;
  for (const RenderOption& option : kRenderOptions) {
    help.append("  ");
    if (!option.shortName.empty()) help.append(option.shortName).append(", ");
    help.append(option.name);
    if (!option.value.empty()) help.append(" ").append(option.value);
    std::string text(option.help);
    if (option.choices) text.append(": ").append(option.choices());
    if (option.startValue) text.append(" (default ").append(option.startValue()).append(")");
    help.append("\n").append(Wrapped(text, 6));
  }
  return help;
}

std::string_view FieldOption(NumericField field) { return kFieldOptions[static_cast<std::size_t>(field)]; }

}  // namespace morvanta::cli
