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
#include "document/scene.h"
#include "formula/compile_failure.h"
#include "render/control_steps.h"
#include "render/item_names.h"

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

}  // namespace

// What a read and draw left for the page's marks. A formula that does not
// compile draws nothing, so the last picture stays; a numeric field the term
// interpreter could not read counts as 0, as in the window, and is marked.
struct Outcome {
  bool drawn = false;
  int formula = -1;      // 0, 1, 2 for e1, e2, e3 when one did not compile
  int position = 0;      // 1-based, in characters as typed
  std::string sentence;  // the German sentence for it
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

EMSCRIPTEN_BINDINGS(morvanta) {
  emscripten::value_object<Outcome>("Outcome")
      .field("drawn", &Outcome::drawn)
      .field("formula", &Outcome::formula)
      .field("position", &Outcome::position)
      .field("sentence", &Outcome::sentence)
      .field("field", &Outcome::field);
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
      .function("pictureWidth", &WebScene::PictureWidth)
      .function("pictureHeight", &WebScene::PictureHeight)
      .function("changedPicture", &WebScene::ChangedPicture)
      .function("pictureRgba", &WebScene::PictureRgba);
  emscripten::constant("exampleCount", catalogue::kExampleCount);
  emscripten::function("exampleName", &ExampleName);
  emscripten::function("itemCount", &ItemCount);
  emscripten::function("itemName", &ItemName);
}

}  // namespace morvanta::web
