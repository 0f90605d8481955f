#include "render/renderer.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "render/facet_painter.h"
#include "render/fit.h"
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

double Renderer::ReadField(const ControlValues& values, NumericField field, ReadResult& result) {
  try {
    const double value = terms_.FieldValue(FieldText(values, field));
    numericFields_.termErrors[static_cast<std::size_t>(field)] = terms_.TermError;
    if (terms_.TermError != term::kNoError) result.fieldFailures.push_back({field, terms_.TermError});
    return value;
  } catch (const term::TermFault& fault) {
    numericFields_.faultedField = field;
    throw FieldFault(fault.Kind(), field);
  }
}

void Renderer::ReadRange(ParamRange& range, const ControlValues& values, NumericField from, NumericField to,
                         double count, ReadResult& result) {
  range.count = Count(count);
  range.from = ReadField(values, from, result);
  range.to = ReadField(values, to, result);
  range.current = range.from;
  range.step = (range.to - range.from) / range.count;
}

ReadResult Renderer::ReadSceneSettings(const ControlValues& values) {
  ReadResult result;
  numericFields_ = {};
  settings.valid = false;
  settings.usesTime = false;
  settings.backgroundColor = values.blackBackground ? 0 : kWhite;
  result.error = formulas_.CompileFormulas(values.edits[0], values.edits[1], values.edits[2], settings.usesTime);
  ReadRange(settings.uRange, values, NumericField::kUFrom, NumericField::kUTo, values.spins[0], result);
  ReadRange(settings.vRange, values, NumericField::kVFrom, NumericField::kVTo, values.spins[1], result);
  settings.timeIndex = static_cast<std::uint16_t>(CaptionIndex(values.timeIndexCaption));
  ReadRange(settings.tRange, values, NumericField::kTFrom, NumericField::kTTo, values.spins[2], result);
  settings.p = NonZero(ReadField(values, NumericField::kP, result));
  settings.q = NonZero(ReadField(values, NumericField::kQ, result));
  settings.r = NonZero(ReadField(values, NumericField::kR, result));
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
  const QPoint centre = DrawingCentre();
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
  shown.drawing = ListFacets(mesh, depthList, setup, drawn.backgroundColor, DrawingCentre(), imageSize);
  shown.facetColors = FacetColors(mesh, shown.drawing, setup, drawn.backgroundColor);
  return shown;
}

std::optional<double> Renderer::FitScale(const ViewValues& view, std::span<const int> timeIndices) const {
  if (!settings.valid) return std::nullopt;
  SceneSettings frame = settings;
  formula::FormulaVariables current = current_;
  SurfaceMesh mesh;
  ProjectedExtent extent;
  for (const int timeIndex : timeIndices) {
    frame.timeIndex = static_cast<std::uint16_t>(timeIndex);
    SampleSurface(frame, formulas_, current, mesh);
    RotateScene(mesh, frame, view.coloring);
    ProjectScene(mesh, view.projection);
    ExtendByPaintedFacets(extent, mesh);
  }
  return render::FitScale(extent, imageSize, DrawingCentre());
}

TimeStep Renderer::AdvanceTime(const ViewValues& view) {
  settings.timeIndex = NextTimeIndex(settings.timeIndex, settings.tRange.count);
  return {settings.timeIndex, RenderScene(view)};
}

}  // namespace morvanta::render
