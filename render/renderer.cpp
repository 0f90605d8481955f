#include "render/renderer.h"

#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "render/facet_painter.h"
#include "render/axes.h"
#include "render/changed_region.h"
#include "render/fit.h"
#include "render/lighting.h"
#include "render/paint_setup.h"
#include "render/sampling.h"
#include "render/smoothing.h"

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
// depth order. The light and the depth painter look at the surface before
// projection: when the view asks for either, `rotated` receives it. Returns
// the bounds of the sampled coordinates.
SceneBounds TransformScene(SurfaceMesh& mesh, const SceneSettings& settings, const ViewValues& view,
                           DepthList& depthList, std::vector<Vec3>& rotated) {
  const SceneBounds bounds = RotateScene(mesh, settings, view.coloring);
  if (view.lighting || view.exactOcclusion || view.smoothEdges) {
    rotated.resize(mesh.Points().size());
    std::transform(mesh.Points().begin(), mesh.Points().end(), rotated.begin(),
                   [](const MeshPoint& p) { return Vec3{p.x, p.y, p.z}; });
  }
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

QRegion Renderer::RenderScene(const ViewValues& view) {
  if (!settings.valid || renderBusy) return {};
  BusyGuard busy(renderBusy);
  drawn_ = {true, view, settings.timeIndex, current_};
  SampleSurface(settings, formulas_, current_, mesh_);
  bounds_ = TransformScene(mesh_, settings, view, depthList_, rotated_);
  const QRegion changed = PaintAndShow(view);
  depthList_.Clear();
  return changed;
}

QRegion Renderer::PaintAndShow(const ViewValues& view) {
  if (OffscreenBitmap.width() != imageSize.width()) {
    OffscreenBitmap = QImage(imageSize, QImage::Format_RGB32);
    bitmapDrawn_ = false;
  }
  const QPoint centre = DrawingCentre();
  const PaintSetup setup = SetupPaint(view, settings, bounds_);
  std::optional<HeadLight> light;
  if (view.lighting) light.emplace(rotated_, mesh_.Columns(), view.projection);
  lines_.clear();
  if (view.axes) lines_ = AxisLines(setup.source.bounds, settings, view.projection, {centre.x(), centre.y()});
  PaintContext context;
  context.workers = &workers_;
  context.facets = &facets_;
  context.light = light ? &*light : nullptr;
  context.lines = &lines_;
  // Beyond the facets of its last drawing the bitmap holds that drawing's
  // background: where that is this one's, it stays as it is.
  if (bitmapDrawn_ && bitmapBackground_ == settings.backgroundColor) context.state.stale = &bitmapCover_;
  context.state.cover = &paintedCover_;
  QRect painted;
  if (view.exactOcclusion || view.smoothEdges) {
    const PixelRect covered =
        ListFacets(mesh_, depthList_, setup.ramp, setup.source, setup.options, settings.backgroundColor,
                   {centre.x(), centre.y()}, OffscreenBitmap.width(), OffscreenBitmap.height(), context.light, facets_);
    const DepthScene scene{&mesh_, &rotated_, view.projection, settings.sizeFactor, {centre.x(), centre.y()}};
    depthPainter_.Paint(ViewOf(OffscreenBitmap), facets_, lines_, scene,
                        {view.exactOcclusion, view.smoothEdges},
                        PixelOf(settings.backgroundColor), context.state, &workers_);
    // Smoothed edges blend into the pixels around them.
    const int blend = view.smoothEdges ? 1 : 0;
    painted = CoveredPart(covered, lines_, OffscreenBitmap)
                  .adjusted(-blend, -blend, blend, blend)
                  .intersected(OffscreenBitmap.rect());
  } else {
    painted = PaintScene(OffscreenBitmap, mesh_, depthList_, setup.ramp, setup.source, setup.options,
                         settings.backgroundColor, centre, context);
  }
  // Outside the facets of this drawing and of the one shown, both are the
  // same background: only there does the picture change.
  const bool facetsOnly = picture.size() == OffscreenBitmap.size() && shownBackground_ == settings.backgroundColor;
  const QRect bounds = facetsOnly ? shownFacets_ | painted : QRect(QPoint(0, 0), imageSize);
  QRegion changed = bounds;
  // The picture receives the finished bitmap in one operation, so it never
  // shows a half-painted drawing. When the bitmap covers the whole picture,
  // the two simply change places, and the bitmap holds the drawing shown
  // until now.
  if (picture.size() == OffscreenBitmap.size() && ImageRect.contains(OffscreenBitmap.rect())) {
    std::swap(picture, OffscreenBitmap);
    std::swap(bitmapCover_, shownCover_);
    std::swap(shownCover_, paintedCover_);
    bitmapBackground_ = shownBackground_;
    // The bitmap's cover is now the drawing shown until now.
    if (facetsOnly) changed = ChangedRegion(bitmapCover_, shownCover_, bounds);
  } else {
    std::swap(bitmapCover_, paintedCover_);
    shownCover_ = bitmapCover_;
    bitmapBackground_ = settings.backgroundColor;
    bitmapDrawn_ = true;
    if (picture.size() != imageSize) {
      picture = QImage(imageSize, QImage::Format_RGB32);
      picture.fill(Qt::white);
    }
    QPainter(&picture).drawImage(ImageRect.topLeft(), OffscreenBitmap, ImageRect);
  }
  shownFacets_ = painted;
  shownBackground_ = settings.backgroundColor;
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
  bitmapDrawn_ = false;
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
  std::vector<Vec3> rotated;
  const PaintSetup setup =
      SetupPaint(drawn_.view, drawn, TransformScene(mesh, drawn, drawn_.view, depthList, rotated));
  std::optional<HeadLight> light;
  if (drawn_.view.lighting) light.emplace(rotated, mesh.Columns(), drawn_.view.projection);
  const HeadLight* shading = light ? &*light : nullptr;
  const QPoint centre = DrawingCentre();
  std::vector<PaintedFacet> facets;
  ListFacets(mesh, depthList, setup.ramp, setup.source, setup.options, drawn.backgroundColor,
             {centre.x(), centre.y()}, imageSize.width(), imageSize.height(), shading, facets);
  shown.drawing = DrawingOf(facets, imageSize, drawn.backgroundColor);
  const DepthScene scene{&mesh, &rotated, drawn_.view.projection, drawn.sizeFactor, {centre.x(), centre.y()}};
  for (DrawnFacet& facet : shown.drawing.facets)
    for (std::size_t k = 0; k < 4; ++k) {
      const MeshPoint& p = mesh.At(facet.row + kCorners[k][0], facet.column + kCorners[k][1]);
      facet.places[k] = {centre.x() + p.x, centre.y() - p.z};
    }
  shown.drawing.smooth = drawn_.view.smoothEdges;
  if (drawn_.view.axes)
    shown.drawing.lines = AxisLines(setup.source.bounds, drawn, drawn_.view.projection, {centre.x(), centre.y()});
  if (drawn_.view.exactOcclusion) {
    shown.drawing.split = true;
    shown.drawing.pieces = SplitCrossingFacets(facets, scene, shown.drawing.lines);
  }
  shown.facetColors = FacetColors(mesh, shown.drawing, setup, drawn.backgroundColor, shading);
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

std::vector<PicturePolygon> Renderer::SplitFacets(const ViewValues& view) const {
  const QPoint centre = DrawingCentre();
  return SplitCrossingFacets(facets_, {&mesh_, &rotated_, view.projection, settings.sizeFactor, {centre.x(), centre.y()}});
}

}  // namespace morvanta::render
