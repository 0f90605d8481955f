// The browser edition's one entry to the core: the page's controls set the
// values of a document::Scene by the window's control names, the scene reads
// and draws, and the page copies the picture into its canvas. Bound to
// JavaScript with embind; the page owns the object, there is no state here.
#include <emscripten/bind.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/example_names_en.h"
#include "catalogue/surface_file.h"
#include "document/scene.h"
#include "document/surface_values.h"
#include "export/obj_export.h"
#include "export/ply_export.h"
#include "export/stl_export.h"
#include "export/surface_model.h"
#include "export/surface_name.h"
#include "export/svg_export.h"
#include "formula/compile_failure.h"
#include "numtext/number_text.h"
#include "render/control_steps.h"
#include "render/control_values.h"
#include "render/item_names.h"
#include "render/time_controls.h"

namespace morvanta::web {

namespace {

using render::ControlValues;
using render::ViewValues;

// The check boxes and the "Ansicht" items, by the names the page's controls
// carry: CB1 sits beside the view options, the rest are among them.
struct CheckName {
  const char* name;
  bool ViewValues::*option;
};
const CheckName kViewChecks[] = {
    {"CB5", &ViewValues::gridOff},       {"CB2", &ViewValues::darkUnderside},
    {"CB6", &ViewValues::gridOnly},      {"exactOcclusion", &ViewValues::exactOcclusion},
    {"lighting", &ViewValues::lighting}, {"smoothEdges", &ViewValues::smoothEdges},
    {"axes", &ViewValues::axes},
};

struct ListName {
  const char* name;
  int ViewValues::*item;
  int items;
};
const ListName kLists[] = {
    {"v7", &ViewValues::projection, render::kProjectionItems},
    {"v8", &ViewValues::coloring, render::kColoringItems},
    {"CB4", &ViewValues::colorScheme, render::kSchemeItems},
};

bool* CheckOf(ControlValues& values, const std::string& name) {
  if (name == "CB1") return &values.blackBackground;
  for (const CheckName& check : kViewChecks)
    if (name == check.name) return &(values.view.*check.option);
  return nullptr;
}

const ListName* ListOf(const std::string& name) {
  for (const ListName& list : kLists)
    if (name == list.name) return &list;
  return nullptr;
}

// 1..6 for e1..e6, v1..v6 and r1..r6; anything else is ignored.
bool IsControlNumber(int n) { return n >= 1 && n <= 6; }
bool IsSlider(int k) { return k >= 0 && k < static_cast<int>(catalogue::kSliders); }

}  // namespace

// Why a surface file's text did not open: a catalogue::SurfaceFileError's
// kind by its name, line and limits; the kind is empty when it opened.
struct FileOutcome {
  std::string kind;
  int line = 0;
  double low = 0;
  double high = 0;
};

// The time step the picture shows, as the window's feedback line says it:
// "t = 1.571 (Schritt 5 von 20)"; t is empty for a surface not in time.
struct TimeStepShown {
  std::string t;  // to three decimals at most, with a decimal point
  int step = 0;
  int steps = 0;
};

// What a read and draw left for the page's marks. A formula that does not
// compile draws nothing, so the last picture stays; a numeric field the term
// interpreter could not read counts as 0, as in the window, and is marked.
struct Outcome {
  bool drawn = false;
  int formula = -1;      // 0, 1, 2 for e1, e2, e3 when one did not compile
  int position = 0;      // 1-based, in characters as typed
  std::string sentence;  // the German sentence for it
  std::string english;   // the same in English, as morvanta-cli says it
  int field = -1;        // the first numeric field that failed, a render::NumericField
};

class WebScene {
 public:
  WebScene() : scene_(render::kDesignPanel, 1) {}

  void LoadExample(int n) {
    if (n >= 1 && n <= catalogue::kExampleCount) scene_.ApplyRecord(catalogue::Example(n));
  }

  std::string Edit(int n) const { return IsControlNumber(n) ? values().edits[n - 1] : ""; }
  void SetEdit(int n, const std::string& text) {
    if (IsControlNumber(n)) scene_.values.edits[n - 1] = text;
  }
  std::string Range(int n) const { return IsControlNumber(n) ? values().ranges[n - 1] : ""; }
  void SetRange(int n, const std::string& text) {
    if (IsControlNumber(n)) scene_.values.ranges[n - 1] = text;
  }
  double Spin(int n) const { return IsControlNumber(n) ? values().spins[n - 1] : 0; }
  void SetSpin(int n, double value) {
    if (IsControlNumber(n)) scene_.values.SetSpin(n, value);
  }
  double Speed() const { return values().speed; }
  void SetSpeed(double value) { scene_.values.SetSpeed(value); }

  int List(const std::string& name) const {
    const ListName* list = ListOf(name);
    return list ? values().view.*(list->item) : render::kNoItem;
  }
  void SetList(const std::string& name, int item) {
    if (const ListName* list = ListOf(name)) scene_.values.view.*(list->item) = render::ListItem(item, list->items);
  }
  bool Check(const std::string& name) {
    const bool* check = CheckOf(scene_.values, name);
    return check && *check;
  }
  void SetCheck(const std::string& name, bool on) {
    if (bool* check = CheckOf(scene_.values, name)) *check = on;
  }

  int TimeIndex() const { return values().timeIndex; }
  void SetTimeIndex(int timeIndex) { scene_.values.timeIndex = timeIndex; }
  // Whether the time animation runs after the last read, and its period.
  bool Animating() const { return scene_.timer1Active; }
  int AnimationInterval() const { return scene_.timer1Interval; }
  void StopAnimation() { scene_.timer1Active = false; }

  Outcome ReadAndDraw() {
    Outcome outcome;
    try {
      const render::ReadResult read = scene_.ReadAndDraw();
      Drawn();
      outcome.drawn = read.error.empty();
      if (!read.fieldFailures.empty()) outcome.field = static_cast<int>(read.fieldFailures.front().field);
    } catch (const render::FieldFault& fault) {
      outcome.field = static_cast<int>(fault.Field());
    }
    const formula::CompileFailure& failure = scene_.renderer.Formulas().Failure();
    if (failure.kind != formula::FailureKind::kNone) {
      outcome.formula = failure.formula;
      outcome.position = failure.position;
      outcome.sentence = formula::DescribeFailure(failure);
      outcome.english = formula::DescribeFailureInEnglish(failure);
    }
    return outcome;
  }

  // Pixels per model unit, which "Größe" shows.
  double Scale() const { return scene_.renderer.Settings().sizeFactor; }
  // "Vergrößern" (true) or "Verkleinern" (false): one zoom step, drawn from
  // the last read, as the window's zoom commands do.
  void Zoom(bool enlarge) {
    const double scale = Scale();
    scene_.renderer.SetScale(enlarge ? scale * render::kZoomStep : scale / render::kZoomStep);
    scene_.RenderScene();
    Drawn();
  }
  // "Einpassen": the scale at which the current frame fills the picture;
  // false, and nothing drawn, after a failed read.
  bool Fit() {
    const std::array<int, 1> currentFrame = {scene_.renderer.Settings().timeIndex};
    const std::optional<double> scale = scene_.renderer.FitScale(values().view, currentFrame);
    if (!scale) return false;
    scene_.renderer.SetScale(*scale);
    scene_.RenderScene();
    Drawn();
    return true;
  }

  // One step of the time animation; returns the new time index.
  int AdvanceTime() {
    scene_.AdvanceTime();
    Drawn();
    return scene_.values.timeIndex;
  }

  // "Simulation" (F2) and "Einzelschritt" (Space) by the window's rules
  // (render/time_controls.h), Timer1 a flag the page's timer follows;
  // ToggleTime returns whether the animation runs.
  bool ToggleTime() {
    switch (render::ToggleTime(scene_.renderer, scene_.timer1Active)) {
      case render::TimeToggle::kNone: break;
      case render::TimeToggle::kStop: scene_.timer1Active = false; break;
      case render::TimeToggle::kRestart:
        scene_.values.timeIndex = 0;
        scene_.RenderScene();
        Drawn();
        [[fallthrough]];
      case render::TimeToggle::kStart: scene_.timer1Active = true; break;
    }
    return scene_.timer1Active;
  }
  void SingleStep() {
    scene_.timer1Active = false;
    if (render::SingleStepAdvances(scene_.renderer)) AdvanceTime();
  }
  // Whether the last read succeeded, so that there is a surface to export.
  bool Shows() const { return scene_.renderer.Settings().valid; }
  // The drawing left the t it drew with in the range's current value.
  TimeStepShown TimeStep() const {
    const render::SceneSettings& settings = scene_.renderer.Settings();
    if (!UsesTime()) return {};
    return {numtext::WriteTrimmed(settings.tRange.current, 3), settings.timeIndex, settings.tRange.count};
  }
  // Whether the surface of the last read moves in time, which the time
  // slider steps through.
  bool UsesTime() const { return Shows() && scene_.renderer.Settings().usesTime; }

  // A drag by (dx, dy) pixels, and a step of the rotation about an angle's
  // axis (4, 5, 6 for X, Y, Z), forward as its timer turns or back as an
  // arrow key may: the angles turn and wrap as the window's do; the page then
  // reads and draws, as the angle's change does there.
  void Drag(int dx, int dy, bool aboutY) {
    const std::array<double, 3> turns = render::DragTurns(dx, dy, aboutY);
    for (int axis = 0; axis < 3; ++axis)
      if (turns[axis] != 0) TurnAngle(4 + axis, turns[axis]);
  }
  void TurnStep(int angle, bool forward) {
    if (angle >= 4 && angle <= 6) TurnAngle(angle, forward ? render::kTurnStep : -render::kTurnStep);
  }
  // Notches of the wheel, away from the user positive, drawn from the last read.
  void Wheel(int notches) {
    scene_.renderer.SetScale(render::WheelScale(Scale(), notches));
    scene_.RenderScene();
    Drawn();
  }

  // The range of p's, q's or r's slider (0, 1, 2) as the user set it, kept in
  // the surface's files and links; one not set has empty texts and 0 steps.
  render::SliderRange Slider(int k) const { return IsSlider(k) ? values().sliders[k] : render::SliderRange{}; }
  void SetSlider(int k, const render::SliderRange& range) {
    if (IsSlider(k)) scene_.values.sliders[k] = range;
  }

  // The surface file of what the controls hold, and one opened into them.
  std::string SurfaceText() const { return catalogue::FormatSurfaceFile(document::SurfaceOf(values(), Scale())); }
  FileOutcome OpenSurface(const std::string& text) {
    const catalogue::ParsedSurface parsed = catalogue::ParseSurfaceText(text, document::SurfaceFileLimits());
    if (!parsed.error) {
      scene_.ApplySurface(parsed.surface);
      return {};
    }
    return {std::string(catalogue::SurfaceFileErrorName(parsed.error->kind)), parsed.error->line, parsed.error->low,
            parsed.error->high};
  }

  // The drawing of what is shown as an SVG document; empty while nothing is shown.
  std::string Svg() const {
    const std::optional<render::ShownScene> shown = scene_.renderer.ResampleShown();
    return shown ? exports::SvgOf(shown->drawing, exports::SurfaceName(Formulas())) : "";
  }

  // The mesh of what is shown as an OBJ, STL or PLY file, by its extension,
  // in memory the next call may move; empty while nothing is shown.
  emscripten::val Mesh(const std::string& extension) {
    mesh_.clear();
    const std::optional<render::ShownScene> shown = scene_.renderer.ResampleShown();
    if (shown) {
      const exports::SurfaceModel model = exports::BuildSurfaceModel(*shown, Formulas());
      mesh_ = extension == "obj"   ? exports::ObjOf(model)
              : extension == "stl" ? exports::StlOf(model)
              : extension == "ply" ? exports::PlyOf(model)
                                   : "";
    }
    return emscripten::val(emscripten::typed_memory_view(mesh_.size(), reinterpret_cast<std::uint8_t*>(mesh_.data())));
  }

  int PictureWidth() const { return scene_.renderer.Picture().Width(); }
  int PictureHeight() const { return scene_.renderer.Picture().Height(); }

  // Brings the canvas's copy of the picture up to date where the drawings
  // since the last call changed it, or all of it for a canvas that lost its
  // pixels, and returns those rectangles as left, top, width, height each.
  // The view, like PictureRgba's, lies in memory the next call may move.
  emscripten::val ChangedPicture(bool whole) {
    const render::PixelBuffer& picture = scene_.renderer.Picture();
    if (whole ||
        rgba_.size() != static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height())) {
      rgba_.resize(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()));
      pending_ = {picture.Rect()};
    }
    changed_.clear();
    for (const render::PixelRect& rect : pending_) {
      const render::PixelRect part = rect.Intersected(picture.Rect());
      if (part.Empty()) continue;
      CopyRgba(picture, part);
      changed_.insert(changed_.end(), {part.left, part.top, part.Width(), part.Height()});
    }
    pending_.clear();
    return emscripten::val(emscripten::typed_memory_view(changed_.size(), changed_.data()));
  }
  // The picture as a canvas takes it, bytes R, G, B, A per pixel, as the last
  // ChangedPicture left it.
  emscripten::val PictureRgba() const {
    return emscripten::val(
        emscripten::typed_memory_view(rgba_.size() * 4, reinterpret_cast<const std::uint8_t*>(rgba_.data())));
  }

 private:
  const ControlValues& values() const { return scene_.values; }
  // The three formulas as typed, which name the surface in its files.
  std::array<std::string, 3> Formulas() const { return {values().edits[0], values().edits[1], values().edits[2]}; }
  void TurnAngle(int angle, double degrees) {
    scene_.values.SetSpin(angle, render::WrappedAngle(values().spins[angle - 1] + degrees));
  }

  // What the last step changed, for the canvas's copy.
  void Drawn() {
    const std::vector<render::PixelRect>& bands = scene_.changedArea.bands;
    pending_.insert(pending_.end(), bands.begin(), bands.end());
  }

  // 0xFFRRGGBB to the bytes R, G, B, A, which WebAssembly's little-endian
  // words hold as 0xAABBGGRR.
  void CopyRgba(const render::PixelBuffer& picture, const render::PixelRect& part) {
    for (int y = part.top; y <= part.bottom; ++y) {
      const std::uint32_t* from = picture.Row(y);
      std::uint32_t* to = rgba_.data() + static_cast<std::ptrdiff_t>(y) * picture.Stride();
      for (int x = part.left; x <= part.right; ++x) {
        const std::uint32_t pixel = from[x];
        to[x] = 0xFF000000 | (pixel & 0x0000FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
      }
    }
  }

  document::Scene scene_;
  std::vector<std::uint32_t> rgba_;         // the canvas's copy of the picture
  std::vector<render::PixelRect> pending_;  // what changed since ChangedPicture
  std::vector<int> changed_;                // what ChangedPicture brought up to date
  std::string mesh_;
};

// The items of the lists v7, v8 and CB4, as the window shows them.
int ItemCount(const std::string& list) {
  const ListName* named = ListOf(list);
  return named ? named->items : 0;
}
std::string ItemName(const std::string& list, int k) {
  if (ItemCount(list) <= k || k < 0) return "";
  const std::string_view name = list == "v7"   ? render::kProjectionNames[k]
                                : list == "v8" ? render::kColoringNames[k]
                                               : render::kSchemeNames[k];
  return std::string(name);
}

std::string ExampleName(int n) {
  return n >= 1 && n <= catalogue::kExampleCount ? catalogue::ExampleNames()[n - 1] : "";
}
std::string EnglishExampleName(int n) {
  return n >= 1 && n <= catalogue::kExampleCount ? std::string(catalogue::EnglishExampleNames()[n - 1]) : "";
}

EMSCRIPTEN_BINDINGS(morvanta) {
  emscripten::value_object<Outcome>("Outcome")
      .field("drawn", &Outcome::drawn)
      .field("formula", &Outcome::formula)
      .field("position", &Outcome::position)
      .field("sentence", &Outcome::sentence)
      .field("english", &Outcome::english)
      .field("field", &Outcome::field);
  emscripten::value_object<FileOutcome>("FileOutcome")
      .field("kind", &FileOutcome::kind)
      .field("line", &FileOutcome::line)
      .field("low", &FileOutcome::low)
      .field("high", &FileOutcome::high);
  emscripten::value_object<TimeStepShown>("TimeStepShown")
      .field("t", &TimeStepShown::t)
      .field("step", &TimeStepShown::step)
      .field("steps", &TimeStepShown::steps);
  emscripten::value_object<render::SliderRange>("SliderRange")
      .field("from", &render::SliderRange::from)
      .field("to", &render::SliderRange::to)
      .field("steps", &render::SliderRange::steps);
  emscripten::class_<WebScene>("WebScene")
      .constructor<>()
      .function("loadExample", &WebScene::LoadExample)
      .function("edit", &WebScene::Edit)
      .function("setEdit", &WebScene::SetEdit)
      .function("range", &WebScene::Range)
      .function("setRange", &WebScene::SetRange)
      .function("spin", &WebScene::Spin)
      .function("setSpin", &WebScene::SetSpin)
      .function("speed", &WebScene::Speed)
      .function("setSpeed", &WebScene::SetSpeed)
      .function("list", &WebScene::List)
      .function("setList", &WebScene::SetList)
      .function("check", &WebScene::Check)
      .function("setCheck", &WebScene::SetCheck)
      .function("timeIndex", &WebScene::TimeIndex)
      .function("setTimeIndex", &WebScene::SetTimeIndex)
      .function("animating", &WebScene::Animating)
      .function("animationInterval", &WebScene::AnimationInterval)
      .function("stopAnimation", &WebScene::StopAnimation)
      .function("readAndDraw", &WebScene::ReadAndDraw)
      .function("advanceTime", &WebScene::AdvanceTime)
      .function("scale", &WebScene::Scale)
      .function("zoom", &WebScene::Zoom)
      .function("fit", &WebScene::Fit)
      .function("toggleTime", &WebScene::ToggleTime)
      .function("singleStep", &WebScene::SingleStep)
      .function("usesTime", &WebScene::UsesTime)
      .function("shows", &WebScene::Shows)
      .function("timeStep", &WebScene::TimeStep)
      .function("drag", &WebScene::Drag)
      .function("turnStep", &WebScene::TurnStep)
      .function("wheel", &WebScene::Wheel)
      .function("slider", &WebScene::Slider)
      .function("setSlider", &WebScene::SetSlider)
      .function("surfaceText", &WebScene::SurfaceText)
      .function("openSurface", &WebScene::OpenSurface)
      .function("mesh", &WebScene::Mesh)
      .function("svg", &WebScene::Svg)
      .function("pictureWidth", &WebScene::PictureWidth)
      .function("pictureHeight", &WebScene::PictureHeight)
      .function("changedPicture", &WebScene::ChangedPicture)
      .function("pictureRgba", &WebScene::PictureRgba);
  emscripten::constant("exampleCount", catalogue::kExampleCount);
  emscripten::constant("turnInterval", render::kTurnInterval);
  emscripten::constant("wheelStep", render::kWheelStep);
  emscripten::constant("recordLines", catalogue::kRecordLines);
  emscripten::constant("maxSurfaceFileBytes", static_cast<double>(catalogue::kMaxSurfaceFileBytes));
  emscripten::function("exampleName", &ExampleName);
  emscripten::function("numberText", &numtext::WriteTrimmed);
  emscripten::function("englishExampleName", &EnglishExampleName);
  emscripten::function("itemCount", &ItemCount);
  emscripten::function("itemName", &ItemName);
}

}  // namespace morvanta::web
