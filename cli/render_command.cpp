// render: draws through the same settings read and redraw as the window,
// from the window's start-up state with single fields overridden.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/failure_text.h"
#include "cli/output_formats.h"
#include "cli/render_options.h"
#include "cli/surface_input.h"
#include "render/renderer.h"

namespace morvanta::cli {

namespace {

void Complain(const std::string& message) { std::fprintf(stderr, "morvanta-cli render: %s\n", message.c_str()); }

// Says which formula did not compile, and why; false when all compiled. A
// formula from the opened file is named by its place there.
bool ComplainAboutFormulas(const RenderJob& job) {
  static const char* const kFormulaNames[] = {"x", "y", "z"};
  const formula::CompileFailure& failure = job.scene.renderer.Formulas().Failure();
  if (failure.kind == formula::FailureKind::kNone) return false;
  const std::string place = FilePlace(job, failure.formula);
  Complain((place.empty() ? "" : place + ": ") + kFormulaNames[failure.formula] + " formula: " +
           FormulaFailureText(failure));
  return true;
}

// Reads the settings as the window does. Where the window would quietly draw
// nothing, or draw with a field read as 0, says on stderr what went wrong and
// returns false: a formula that does not compile, a numeric field whose text
// the term interpreter could not evaluate, a fault of the interpreter.
bool ReadSettings(RenderJob& job) {
  render::Scene& scene = job.scene;
  // A field is named by the option that gave its text, or by its place in the opened file.
  const auto field = [&](render::NumericField f) {
    const std::string place = FilePlace(job, f);
    const std::string text = Echoed(render::FieldText(scene.values, f));
    return (place.empty() ? std::string(FieldOption(f)) : place + ":") + " " + text;
  };
  render::ReadResult read;
  try {
    read = scene.renderer.ReadSceneSettings(scene.values);
  } catch (const render::FieldFault& fault) {
    ComplainAboutFormulas(job);
    Complain(field(fault.Field()) + ": " + fault.what());
    return false;
  }
  const bool formulasFailed = ComplainAboutFormulas(job);
  for (const render::FieldFailure& failure : read.fieldFailures)
    Complain(field(failure.field) + ": " + TermErrorText(failure.termError) + " (TermError " +
             std::to_string(failure.termError) + ")");
  return !formulasFailed && read.fieldFailures.empty();
}

// The time indices of the frames a render draws: only the first when the
// formulas do not use t, else each step the animation takes, once.
std::vector<int> FrameTimeIndices(const render::SceneSettings& settings, long frames) {
  std::vector<int> indices = {settings.timeIndex};
  if (!settings.usesTime) return indices;
  std::uint16_t index = settings.timeIndex;
  for (long frame = 1; frame < frames; ++frame) {
    index = render::NextTimeIndex(index, settings.tRange.count);
    if (std::ranges::find(indices, index) != indices.end()) break;
    indices.push_back(index);
  }
  return indices;
}

std::string FramePath(const std::string& directory, long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%04ld.png", frame);
  return directory + name;
}

int RunRender(const CommandArgs& rawArgs) {
  const Arguments args = ParseArguments(rawArgs, RenderOptionRules());
  if (!args.texts.empty()) throw UsageError("unexpected argument '" + args.texts.front() + "'");
  RenderJob job;
  try {
    ApplyRenderOptions(args, job);
  } catch (const SurfaceFileRefused& refused) {
    Complain(refused.what());
    return 1;
  }
  render::Scene& scene = job.scene;
  render::Renderer& renderer = scene.renderer;
  scene.ResizeDrawingPanel(job.panel);
  if (!ReadSettings(job)) return 1;
  if (job.fit)
    if (const auto scale = renderer.FitScale(scene.values.view, FrameTimeIndices(renderer.settings, job.frames)))
      renderer.settings.sizeFactor = *scale;
  if (!job.outDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(job.outDir, error);
    if (error) {
      Complain("cannot create " + job.outDir + ": " + error.message());
      return 1;
    }
  }
  try {
    std::chrono::duration<double, std::milli> drawing{0};
    for (long frame = 0; frame < job.frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0)
        scene.RenderScene();
      else
        scene.AdvanceTime();
      drawing += std::chrono::steady_clock::now() - start;
      if (!job.outDir.empty()) WriteOutput(scene, FramePath(job.outDir, frame));
    }
    if (!job.out.empty())
      WriteOutput(scene, job.out);
    else if (job.outDir.empty())
      std::fprintf(stderr, "%.3f ms per frame\n", drawing.count() / static_cast<double>(job.frames));
  } catch (const std::runtime_error& error) {
    Complain(error.what());
    return 1;
  }
  return 0;
}

}  // namespace

const Command kRenderCommand = {
    "render", "render [OPTION]...",
    "draws what the window shows into a picture; without --out, the time per frame",
    [] {
      return "Starts from the window's start-up state, or from an example, changes the fields\n"
             "the options name, reads them as the window does and draws. Where the window would\n"
             "draw nothing (a formula that does not compile) or read a field as 0 (a term it\n"
             "cannot evaluate), render says why on stderr, writes nothing and exits with 1.\n"
             "Numbers take a decimal point or comma; list options take the number of the item,\n"
             "its name as the window shows it, or the short form in brackets, in any case.\n\n"
             "options:\n" +
             RenderOptionHelp() +
             "\nWithout --out or --out-dir, render draws and prints the time per frame on stderr.\n"
             "Exit status: 0 written, 1 nothing could be drawn or written, 2 a usage error.\n";
    },
    RunRender,
};

}  // namespace morvanta::cli
