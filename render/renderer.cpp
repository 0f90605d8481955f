#include "render/renderer.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "render/facet_painter.h"
#include "render/paint_setup.h"
#include "render/sampling.h"

namespace morvanta::render {

namespace {

// In long double, then rounded once.
double Radians(double degrees) { return static_cast<double>(degrees * std::numbers::pi_v<long double> / 180); }

// Counts and indices are rounded to the nearest integer, ties to even.
std::uint16_t Count(double value) { return static_cast<std::uint16_t>(std::nearbyint(value)); }

// The caption always holds an integer the program wrote; anything else reads 0.
int CaptionIndex(const std::string& caption) {
  int value = 0;
  std::from_chars(caption.data(), caption.data() + caption.size(), value);
  return std::clamp(value, 0, 99);
}

double NonZero(double value) { return value == 0 ? 0.000001 : value; }

// Clears renderBusy however the redraw ends, so later redraws still run.
class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyGuard() { busy_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
};

// Stages 2 to 5 of a redraw, from the sampled mesh to screen space and the
// depth order. Returns the bounds of the sampled coordinates.
SceneBounds TransformScene(SurfaceMesh& mesh, const SceneSettings& settings, const ViewValues& view,
                           DepthList& depthList) {
  const SceneBounds bounds = RotateScene(mesh, settings, view.coloring);
  ProjectScene(mesh, view.projection);
  BuildDepthList(mesh, depthList);
  ScaleScene(mesh, settings.sizeFactor);
  return bounds;
}

}  // namespace

// Range n (1 u, 2 v, 3 t): count from spin edit n, ends from range boxes n and n + 3.
void Renderer::ReadRange(ParamRange& range, const ControlValues& values, int n) {
  range.count = Count(values.spins[n - 1]);
  range.from = terms_.FieldValue(values.ranges[n - 1]);
  range.to = terms_.FieldValue(values.ranges[n + 2]);
  range.current = range.from;
  range.step = (range.to - range.from) / range.count;
}

ReadResult Renderer::ReadSceneSettings(const ControlValues& values) {
  ReadResult result;
  settings.valid = false;
  settings.usesTime = false;
  settings.backgroundColor = values.blackBackground ? 0 : kWhite;
  result.error = formulas_.CompileFormulas(values.edits[0], values.edits[1], values.edits[2], settings.usesTime);
  ReadRange(settings.uRange, values, 1);
  ReadRange(settings.vRange, values, 2);
  settings.timeIndex = static_cast<std::uint16_t>(CaptionIndex(values.timeIndexCaption));
  ReadRange(settings.tRange, values, 3);
  settings.p = NonZero(terms_.FieldValue(values.edits[3]));
  settings.q = NonZero(terms_.FieldValue(values.edits[4]));
  settings.r = NonZero(terms_.FieldValue(values.edits[5]));
  ReadAngles(values);
  settings.valid = result.error.empty();
  if (settings.valid && settings.usesTime) result.timer1Interval = static_cast<int>(std::nearbyint(values.speed));
  return result;
}

void Renderer::ReadAngles(const ControlValues& values) {
  settings.angleX = Radians(values.spins[3]);
  settings.angleY = Radians(values.spins[4]);
  settings.angleZ = Radians(values.spins[5]);
}

QRect Renderer::RenderScene(const ViewValues& view) {
  if (!settings.valid || renderBusy) return {};
  BusyGuard busy(renderBusy);
  drawn_ = {true, view, settings.timeIndex, current_};
  SampleSurface(settings, formulas_, current_, mesh_);
  bounds_ = TransformScene(mesh_, settings, view, depthList_);
  const QRect changed = PaintAndShow(view);
  depthList_.Clear();
  return changed;
}

QRect Renderer::PaintAndShow(const ViewValues& view) {
  if (OffscreenBitmap.width() != imageSize.width())
    OffscreenBitmap = QImage(imageSize, QImage::Format_RGB32);
  const QPoint centre(ImageRect.width() / 2, ImageRect.height() / 2);
  const PaintSetup setup = SetupPaint(view, settings, bounds_);
  const QRect painted = PaintScene(OffscreenBitmap, mesh_, depthList_, setup.ramp, setup.source, setup.options,
                                   settings.backgroundColor, centre);
  // Outside the facets of this drawing and of the one shown, both are the
  // same background: only there does the picture change.
  const bool facetsOnly = picture.size() == OffscreenBitmap.size() && shownBackground_ == settings.backgroundColor;
  const QRect changed = facetsOnly ? shownFacets_ | painted : QRect(QPoint(0, 0), imageSize);
  shownFacets_ = painted;
  shownBackground_ = settings.backgroundColor;
  // The picture receives the finished bitmap in one operation, so it never
  // shows a half-painted drawing. When the bitmap covers the whole picture,
  // the two simply change places: the next drawing paints over every pixel of
  // the bitmap anyway.
  if (picture.size() == OffscreenBitmap.size() && ImageRect.contains(OffscreenBitmap.rect())) {
    std::swap(picture, OffscreenBitmap);
  } else {
    if (picture.size() != imageSize) {
      picture = QImage(imageSize, QImage::Format_RGB32);
      picture.fill(Qt::white);
    }
    QPainter(&picture).drawImage(ImageRect.topLeft(), OffscreenBitmap, ImageRect);
  }
  return changed;
}

QRect Renderer::SetDrawingArea(int left, int top, int width, int height) {
  ImageRect = QRect(0, 0, width - left + 4, height - top + 3);
  imageSize = QSize(width, height);
  return QRect(left, top, width, height);
}

QRect Renderer::ResizeDrawingPanel(int panelWidth, int panelHeight) {
  OffscreenBitmap = QImage();
  const QRect image = SetDrawingArea(1, 1, panelWidth - 1, panelHeight - 1);
  picture = QImage();
  OffscreenBitmap = QImage(imageSize, QImage::Format_RGB32);
  return image;
}

std::optional<ShownScene> Renderer::Shown() const {
  if (!settings.valid || !drawn_.made) return std::nullopt;
  SceneSettings drawn = settings;
  drawn.timeIndex = drawn_.timeIndex;
  formula::FormulaVariables current = drawn_.start;
  ShownScene shown;
  SampleSurface(drawn, formulas_, current, shown.model);
  SurfaceMesh mesh = shown.model;
  DepthList depthList;
  const PaintSetup setup = SetupPaint(drawn_.view, drawn, TransformScene(mesh, drawn, drawn_.view, depthList));
  const QPoint centre(ImageRect.width() / 2, ImageRect.height() / 2);
  shown.drawing = ListFacets(mesh, depthList, setup, drawn.backgroundColor, centre, imageSize);
  shown.facetColors = FacetColors(mesh, shown.drawing, setup, drawn.backgroundColor);
  return shown;
}

TimeStep Renderer::AdvanceTime(const ViewValues& view) {
  settings.timeIndex = static_cast<std::uint16_t>((settings.timeIndex + 1) % (settings.tRange.count + 1));
  return {settings.timeIndex, RenderScene(view)};
}

}  // namespace morvanta::render
