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
#include "cli/output_formats.h"
#include "cli/render_options.h"
#include "cli/surface_input.h"
#include "formula/compile_failure.h"
#include "render/renderer.h"
#include "render/time_frames.h"
#include "term/errors.h"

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
  Complain((place.empty() ? "" : place + ": ") + kFormulaNames[failure.formula] +
           " formula: " + formula::DescribeFailureInEnglish(failure));
  return true;
}

// The time indices of the frames a render draws: only the first when the
// formulas do not use t, else each step the animation takes, once.
std::vector<int> FrameTimeIndices(const render::SceneSettings& settings, long frames) {
  if (!settings.usesTime) return {settings.timeIndex};
  return render::TimeFrameIndices(settings.timeIndex, settings.tRange.count, frames);
}

// The read and the first drawing, as the window makes them. A background
// colour and --fit come between the two: a drawing carries x and y on to the
// next, so fitting after a first drawing and drawing again could start from
// others.
render::ReadResult ReadAndDraw(RenderJob& job) {
  document::Scene& scene = job.scene;
  const bool colored = job.output.background.kind == exports::PictureBackground::kColor;
  if (!job.fit && !colored) return scene.ReadAndDraw();
  const render::ReadResult read = scene.renderer.ReadSceneSettings(scene.values);
  // A colour is the drawing's own background, in every format.
  if (colored) scene.renderer.SetBackground(job.output.background.color);
  if (job.fit) {
    const std::vector<int> frames = FrameTimeIndices(scene.renderer.Settings(), job.frames);
    if (const auto scale = scene.renderer.FitScale(scene.values.view, frames)) scene.renderer.SetScale(*scale);
  }
  scene.RenderScene();
  return read;
}

// Reads the settings and draws as the window does. Where the window would
// quietly draw nothing, or draw with a field read as 0, says on stderr what
// went wrong and returns false: a formula that does not compile, a numeric
// field whose text the term interpreter could not evaluate, a fault of the
// interpreter.
bool ReadAndDrawWell(RenderJob& job) {
  const document::Scene& scene = job.scene;
  // A field is named by the option that gave its text, or by its place in the opened file.
  const auto field = [&](render::NumericField f) {
    const std::string place = FilePlace(job, f);
    const std::string text = formula::EchoedInEnglish(render::FieldText(scene.values, f));
    return (place.empty() ? std::string(FieldOption(f)) : place + ":") + " " + text;
  };
  render::ReadResult read;
  try {
    read = ReadAndDraw(job);
  } catch (const render::FieldFault& fault) {
    ComplainAboutFormulas(job);
    Complain(field(fault.Field()) + ": " + fault.what());
    return false;
  }
  const bool formulasFailed = ComplainAboutFormulas(job);
  for (const render::FieldFailure& failure : read.fieldFailures)
    Complain(field(failure.field) + ": " + term::TermErrorText(failure.termError) + " (TermError " +
             std::to_string(failure.termError) + ")");
  return !formulasFailed && read.fieldFailures.empty();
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
  document::Scene& scene = job.scene;
  scene.ResizeDrawingPanel(job.panel);
  // The first frame's time takes in the read (and the fit).
  const auto firstStart = std::chrono::steady_clock::now();
  if (!ReadAndDrawWell(job)) return 1;
  std::chrono::duration<double, std::milli> drawing = std::chrono::steady_clock::now() - firstStart;
  if (!job.outDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(job.outDir, error);
    if (error) {
      Complain("cannot create " + job.outDir + ": " + error.message());
      return 1;
    }
  }
  try {
    for (long frame = 0; frame < job.frames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame > 0) scene.AdvanceTime();
      drawing += std::chrono::steady_clock::now() - start;
      if (!job.outDir.empty()) WriteOutput(scene, FramePath(job.outDir, frame), job.output);
    }
    for (const std::string& out : job.outs) WriteOutput(scene, out, job.output);
    if (job.outs.empty() && job.outDir.empty())
      std::fprintf(stderr, "%.3f ms per frame\n", drawing.count() / static_cast<double>(job.frames));
  } catch (const std::runtime_error& error) {
    Complain(error.what());
    return 1;
  }
  return 0;
}

}  // namespace

const Command kRenderCommand = {
    "render",
    "render [OPTION]...",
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
             "An option that takes a value may be given once, --out as often as there are files.\n"
             "A mesh that is no closed solid (open, not manifold or not orientable) is written all the\n"
             "same, with a line on stderr that says so.\n"
             "Exit status: 0 written, 1 nothing could be drawn or written, 2 a usage error.\n";
    },
    RunRender,
};

}  // namespace morvanta::cli
