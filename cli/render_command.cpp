// render: draws through the same settings read and redraw as the window,
// from the window's start-up state with single fields overridden.
#include <QImage>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <string>

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "formula/compiler.h"
#include "render/apply_record.h"
#include "render/scene.h"
#include "term/errors.h"

namespace morvanta::cli {

namespace {

const std::vector<OptionRule> kRenderOptions = {
    {"--example", true},  {"--x", true},        {"--y", true},          {"--z", true},
    {"--p", true},        {"--q", true},          {"--r", true},
    {"--u-from", true},   {"--u-to", true},       {"--u-count", true},
    {"--v-from", true},   {"--v-to", true},       {"--v-count", true},
    {"--t-from", true},   {"--t-to", true},       {"--t-count", true},
    {"--time-index", true}, {"--angles", true},   {"--projection", true},
    {"--coloring", true}, {"--scheme", true},     {"--grid-off", false},
    {"--dark-underside", false}, {"--grid-only", false}, {"--black-background", false},
    {"--exact", false},   {"--lighting", false},  {"--smooth", false},    {"--axes", false},
    {"--scale", true},    {"--panel", true},      {"--frames", true},
    {"--out", true},      {"--out-dir", true},
};

void ApplyTexts(const Arguments& args, render::ControlValues& values) {
  const std::pair<const char*, std::string*> kTexts[] = {
      {"--x", &values.edits[0]},       {"--y", &values.edits[1]},       {"--z", &values.edits[2]},
      {"--p", &values.edits[3]},       {"--q", &values.edits[4]},       {"--r", &values.edits[5]},
      {"--u-from", &values.ranges[0]}, {"--v-from", &values.ranges[1]}, {"--t-from", &values.ranges[2]},
      {"--u-to", &values.ranges[3]},   {"--v-to", &values.ranges[4]},   {"--t-to", &values.ranges[5]},
  };
  for (const auto& [name, field] : kTexts)
    if (args.Has(name)) *field = args.options.find(name)->second;
}

void ApplyNumbers(const Arguments& args, render::ControlValues& values, render::SceneSettings& settings) {
  const char* kCounts[] = {"--u-count", "--v-count", "--t-count"};
  for (int n = 1; n <= 3; ++n) {
    const render::SpinLimits limits = render::SpinEditLimits(n);
    if (args.Has(kCounts[n - 1]))
      values.SetSpin(n, static_cast<double>(args.Integer(kCounts[n - 1], 0, static_cast<long>(limits.low),
                                                           static_cast<long>(limits.high))));
  }
  if (args.Has("--angles")) {
    const std::string& text = args.options.find("--angles")->second;
    const std::size_t first = text.find(','), second = text.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos)
      throw UsageError("--angles takes AX,AY,AZ, not '" + text + "'");
    const std::string parts[] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                 text.substr(second + 1)};
    for (int k = 0; k < 3; ++k) {
      const double degrees = ParseNumber(parts[k], "--angles");
      if (degrees < 0 || degrees > 360) throw UsageError("--angles takes degrees from 0 to 360");
      values.SetSpin(4 + k, degrees);
    }
  }
  render::ViewValues& view = values.view;
  view.projection = static_cast<int>(args.Integer("--projection", view.projection, 0, render::kProjectionItems - 1));
  view.coloring = static_cast<int>(args.Integer("--coloring", view.coloring, 0, render::kColoringItems - 1));
  view.colorScheme = static_cast<int>(args.Integer("--scheme", view.colorScheme, 0, render::kSchemeItems - 1));
  view.gridOff = view.gridOff || args.Has("--grid-off");
  view.darkUnderside = view.darkUnderside || args.Has("--dark-underside");
  view.gridOnly = view.gridOnly || args.Has("--grid-only");
  values.blackBackground = values.blackBackground || args.Has("--black-background");
  view.exactOcclusion = view.exactOcclusion || args.Has("--exact");
  view.lighting = view.lighting || args.Has("--lighting");
  view.smoothEdges = view.smoothEdges || args.Has("--smooth");
  view.axes = view.axes || args.Has("--axes");
  if (args.Has("--time-index"))
    values.timeIndexCaption = std::to_string(args.Integer("--time-index", 0, 0, 100));
  if (args.Has("--scale")) {
    const double scale = args.Number("--scale", 0);
    if (scale <= 0) throw UsageError("--scale takes a positive number");
    settings.sizeFactor = scale;
  }
}

QSize PanelSize(const Arguments& args) {
  if (!args.Has("--panel")) return render::kDesignPanel;
  const std::string& text = args.options.find("--panel")->second;
  const std::size_t x = text.find('x');
  const auto invalid = [&] { return UsageError("--panel takes WxH, from 8x8 to 10000x10000, not '" + text + "'"); };
  if (x == std::string::npos) throw invalid();
  const double width = ParseNumber(text.substr(0, x), "--panel");
  const double height = ParseNumber(text.substr(x + 1), "--panel");
  if (width != static_cast<int>(width) || height != static_cast<int>(height) || width < 8 || height < 8 ||
      width > 10000 || height > 10000)
    throw invalid();
  return {static_cast<int>(width), static_cast<int>(height)};
}

// The formula that failed is the first whose code stayed empty: the compile
// stops there and leaves the later ones empty too.
const char* FailedFormula(const formula::FormulaCompiler& formulas) {
  if (formulas.codeX.empty()) return "x";
  return formulas.codeY.empty() ? "y" : "z";
}

void Save(const QImage& picture, const std::string& path) {
  if (!picture.save(QString::fromStdString(path), "PNG"))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace

int RunRender(const CommandArgs& rawArgs) {
  const Arguments args = ParseArguments(rawArgs, kRenderOptions);
  if (!args.texts.empty()) throw UsageError("unexpected argument '" + args.texts.front() + "'");
  if (args.Has("--out") && args.Has("--out-dir")) throw UsageError("--out and --out-dir exclude each other");
  const long frames = args.Integer("--frames", 1, 1, 100000);
  const QSize panel = PanelSize(args);

  render::Scene scene(panel);
  if (args.Has("--example"))
    render::ApplyRecord(catalogue::Example(static_cast<int>(args.Integer("--example", 1, 1, catalogue::kExampleCount))),
                        scene.values, scene.renderer.settings);
  ApplyTexts(args, scene.values);
  ApplyNumbers(args, scene.values, scene.renderer.settings);

  render::Renderer& renderer = scene.renderer;
  try {
    scene.ReadSceneSettings();
  } catch (const term::TermFault& fault) {
    std::fprintf(stderr, "morvanta-cli render: %s\n", fault.what());
    return 1;
  }
  if (!renderer.settings.valid) {
    std::fprintf(stderr, "F§§§ in %s formula\n", FailedFormula(renderer.Formulas()));
    return 1;
  }
  const bool toDirectory = args.Has("--out-dir");
  if (toDirectory && !QDir().mkpath(QString::fromStdString(args.options.find("--out-dir")->second))) {
    std::fprintf(stderr, "morvanta-cli render: cannot create %s\n", args.options.find("--out-dir")->second.c_str());
    return 1;
  }
  try {
    std::chrono::duration<double, std::milli> drawing{0};
    for (long frame = 0; frame < frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0)
        scene.RenderScene();
      else
        scene.AdvanceTime();
      drawing += std::chrono::steady_clock::now() - start;
      if (toDirectory) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%04ld.png", frame);
        Save(renderer.picture, args.options.find("--out-dir")->second + name);
      }
    }
    if (args.Has("--out"))
      Save(renderer.picture, args.options.find("--out")->second);
    else if (!toDirectory)
      std::fprintf(stderr, "%.3f ms per frame\n", drawing.count() / static_cast<double>(frames));
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "morvanta-cli render: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace morvanta::cli
