#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "render/axes.h"
#include "render/changed_region.h"
#include "render/facet_painter.h"
#include "render/fit.h"
#include "render/lighting.h"
#include "render/paint_setup.h"
#include "render/sampling.h"
#include "render/smoothing.h"
#include "render/time_frames.h"

namespace morvanta::render {

namespace {

// In long double, then rounded once.
double Radians(double degrees) { return static_cast<double>(degrees * std::numbers::pi_v<long double> / 180); }

// Counts and indices are rounded to the nearest integer, ties to even.
std::uint16_t Count(double value) { return static_cast<std::uint16_t>(std::nearbyint(value)); }

// The animation has at most 100 steps.
std::uint16_t TimeIndex(int index) { return static_cast<std::uint16_t>(std::clamp(index, 0, 99)); }

double NonZero(double value) { return value == 0 ? 0.000001 : value; }

// The part `source` of the bitmap onto the picture at the same place, as far
// as both reach.
void CopyPart(const PixelBuffer& bitmap, const PixelRect& source, PixelBuffer& picture) {
  const PixelRect part = source.Intersected(bitmap.Rect()).Intersected(picture.Rect());
  if (part.Empty()) return;
  for (int y = part.top; y <= part.bottom; ++y)
    std::copy_n(bitmap.Row(y) + part.left, part.Width(), picture.Row(y) + part.left);
}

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
    std::transform(mesh.Points().begin(), mesh.Points().end(), rotated.begin(), [](const MeshPoint& p) {
      return Vec3{p.x, p.y, p.z};
    });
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
  settings_.valid = false;
  settings_.usesTime = false;
  settings_.backgroundColor = values.blackBackground ? 0 : kWhite;
  result.error = formulas_.CompileFormulas(values.edits[0], values.edits[1], values.edits[2], settings_.usesTime);
  ReadRange(settings_.uRange, values, NumericField::kUFrom, NumericField::kUTo, values.spins[0], result);
  ReadRange(settings_.vRange, values, NumericField::kVFrom, NumericField::kVTo, values.spins[1], result);
  settings_.timeIndex = TimeIndex(values.timeIndex);
  ReadRange(settings_.tRange, values, NumericField::kTFrom, NumericField::kTTo, values.spins[2], result);
  settings_.p = NonZero(ReadField(values, NumericField::kP, result));
  settings_.q = NonZero(ReadField(values, NumericField::kQ, result));
  settings_.r = NonZero(ReadField(values, NumericField::kR, result));
  ReadAngles(values);
  settings_.valid = result.error.empty();
  if (settings_.valid && settings_.usesTime) result.timer1Interval = static_cast<int>(std::nearbyint(values.speed));
  return result;
}

void Renderer::ReadAngles(const ControlValues& values) {
  settings_.angleX = Radians(values.spins[3]);
  settings_.angleY = Radians(values.spins[4]);
  settings_.angleZ = Radians(values.spins[5]);
}

ChangedRegion Renderer::RenderScene(const ViewValues& view) { return *RenderScene(view, formula::StopRequest()); }

std::optional<ChangedRegion> Renderer::RenderScene(const ViewValues& view, const formula::StopRequest& stop) {
  if (!settings_.valid || renderBusy_) return ChangedRegion{};
  BusyGuard busy(renderBusy_);
  const Drawn before = drawn_;
  const formula::FormulaVariables carried = current_;
  const std::array<double, 3> ranges = {settings_.uRange.current, settings_.vRange.current, settings_.tRange.current};
  drawn_ = {true, view, settings_.timeIndex, current_};
  std::optional<ChangedRegion> changed;
  if (SampleSurface(settings_, formulas_, current_, mesh_, stop)) {
    bounds_ = TransformScene(mesh_, DrawingSettings(), view, depthList_, rotated_);
    changed = PaintAndShow(view, stop);
  }
  depthList_.Clear();
  if (!changed) {
    drawn_ = before;
    current_ = carried;
    settings_.uRange.current = ranges[0];
    settings_.vRange.current = ranges[1];
    settings_.tRange.current = ranges[2];
  }
  return changed;
}

Redraw Renderer::ReadAndDraw(const ControlValues& values, const formula::StopRequest& stop) {
  Redraw redraw;
  redraw.read = ReadSceneSettings(values);
  const std::optional<ChangedRegion> changed = RenderScene(values.view, stop);
  redraw.changed = changed.value_or(ChangedRegion{});
  redraw.stopped = !changed;
  return redraw;
}

std::optional<ChangedRegion> Renderer::PaintAndShow(const ViewValues& view, const formula::StopRequest& stop) {
  if (stop.Requested()) return std::nullopt;
  if (bitmap_.Width() != imageSize_.width) {
    bitmap_ = PixelBuffer(imageSize_);
    bitmapDrawn_ = false;
  }
  const PixelPoint centre = DrawingCentre();
  const PaintSetup setup = SetupPaint(view, settings_, bounds_);
  std::optional<HeadLight> light;
  if (view.lighting) light.emplace(rotated_, mesh_.Columns(), view.projection);
  lines_.clear();
  if (view.axes) lines_ = AxisLines(setup.source.bounds, DrawingSettings(), view.projection, centre);
  PaintContext context;
  context.workers = &workers_;
  context.facets = &facets_;
  context.light = light ? &*light : nullptr;
  context.lines = &lines_;
  // Beyond the facets of its last drawing the bitmap holds that drawing's
  // background: where that is this one's, it stays as it is.
  if (bitmapDrawn_ && bitmapBackground_ == settings_.backgroundColor) context.state.stale = &bitmapCover_;
  context.state.cover = &paintedCover_;
  PixelRect painted;
  if (view.exactOcclusion || view.smoothEdges) {
    const PixelRect covered =
        ListFacets(mesh_, depthList_, setup.ramp, setup.source, setup.options, settings_.backgroundColor, centre,
                   bitmap_.Width(), bitmap_.Height(), context.light, facets_);
    const DepthScene scene{&mesh_, &rotated_, view.projection, DrawingSettings().sizeFactor, centre};
    depthPainter_.Paint(bitmap_.View(), facets_, lines_, scene, {view.exactOcclusion, view.smoothEdges},
                        PixelOf(settings_.backgroundColor), context.state, &workers_);
    // Smoothed edges blend into the pixels around them.
    const int blend = view.smoothEdges ? 1 : 0;
    painted =
        CoveredPart(covered, lines_, bitmap_.Size()).Adjusted(-blend, -blend, blend, blend).Intersected(bitmap_.Rect());
  } else {
    painted = PaintScene(bitmap_, mesh_, depthList_, setup.ramp, setup.source, setup.options, settings_.backgroundColor,
                         centre, context);
  }
  if (stop.Requested()) {
    // The bitmap holds a part of this drawing: the next one paints all of it.
    bitmapDrawn_ = false;
    return std::nullopt;
  }
  // Outside the facets of this drawing and of the one shown, both are the
  // same background: only there does the picture change.
  const bool facetsOnly = picture_.Size() == bitmap_.Size() && shownBackground_ == settings_.backgroundColor;
  const PixelRect bounds = facetsOnly ? shownFacets_.United(painted) : WholeRect(imageSize_);
  ChangedRegion changed = ChangedRegion::Of(bounds);
  // The picture receives the finished bitmap in one operation, so it never
  // shows a half-painted drawing. When the bitmap covers the whole picture,
  // the two simply change places, and the bitmap holds the drawing shown
  // until now.
  if (picture_.Size() == bitmap_.Size() && imageRect_.Contains(bitmap_.Rect())) {
    std::swap(picture_, bitmap_);
    std::swap(bitmapCover_, shownCover_);
    std::swap(shownCover_, paintedCover_);
    bitmapBackground_ = shownBackground_;
    bitmapDrawn_ = true;
    // The bitmap's cover is now the drawing shown until now.
    if (facetsOnly) changed = ChangedBands(bitmapCover_, shownCover_, bounds);
  } else {
    std::swap(bitmapCover_, paintedCover_);
    shownCover_ = bitmapCover_;
    bitmapBackground_ = settings_.backgroundColor;
    bitmapDrawn_ = true;
    if (picture_.Size() != imageSize_) picture_ = PixelBuffer(imageSize_);
    CopyPart(bitmap_, imageRect_, picture_);
  }
  shownFacets_ = painted;
  shownBackground_ = settings_.backgroundColor;
  return changed;
}

PixelRect Renderer::SetDrawingArea(int left, int top, int width, int height) {
  imageRect_ = {0, 0, width - left + 3, height - top + 2};
  imageSize_ = {width, height};
  return {left, top, left + width - 1, top + height - 1};
}

PixelRect Renderer::ResizeDrawingPanel(int panelWidth, int panelHeight, double pixelRatio) {
  panel_ = {panelWidth, panelHeight};
  pixelRatio_ = pixelRatio;
  const PixelRect image = SetDrawingArea(1, 1, panelWidth - 1, panelHeight - 1);
  controlSize_ = imageSize_;
  controlCentre_ = DrawingCentre();
  // The picture has the device pixels of the image control, as an export at
  // that many pixels to one has.
  const auto device = [pixelRatio](int pixels) { return static_cast<int>(std::lround(pixels * pixelRatio)); };
  if (pixelRatio != 1) SetDrawingArea(1, 1, device(panelWidth - 1), device(panelHeight - 1));
  picture_ = PixelBuffer();
  bitmap_ = PixelBuffer(imageSize_);
  bitmapDrawn_ = false;
  return image;
}

Renderer Renderer::RedrawnAt(double pixelRatio) const {
  Renderer copy(*this);
  copy.ResizeDrawingPanel(panel_.width, panel_.height, pixelRatio);
  if (!drawn_.made) return copy;
  copy.current_ = drawn_.start;
  copy.settings_.timeIndex = drawn_.timeIndex;
  copy.RenderScene(drawn_.view);
  return copy;
}

SceneSettings Renderer::DrawingSettings() const {
  SceneSettings drawing = settings_;
  drawing.sizeFactor *= pixelRatio_;
  return drawing;
}

std::optional<ShownScene> Renderer::ResampleShown() const {
  return Resample(settings_.uRange.count, settings_.vRange.count, true);
}

std::optional<ShownScene> Renderer::ResampleGrid(int uCount, int vCount) const {
  return Resample(static_cast<std::uint16_t>(uCount), static_cast<std::uint16_t>(vCount), false);
}

std::optional<ShownScene> Renderer::Resample(std::uint16_t uCount, std::uint16_t vCount, bool split) const {
  if (!settings_.valid || !drawn_.made) return std::nullopt;
  SceneSettings drawn = DrawingSettings();
  drawn.timeIndex = drawn_.timeIndex;
  // The step as a read computes it, so that the drawn counts give the drawn grid.
  for (auto [range, count] : {std::pair{&drawn.uRange, uCount}, std::pair{&drawn.vRange, vCount}}) {
    range->count = count;
    range->step = (range->to - range->from) / range->count;
  }
  formula::FormulaVariables current = drawn_.start;
  ShownScene shown;
  SampleSurface(drawn, formulas_, current, shown.model);
  SurfaceMesh mesh = shown.model;
  DepthList depthList;
  std::vector<Vec3> rotated;
  const PaintSetup setup = SetupPaint(drawn_.view, drawn, TransformScene(mesh, drawn, drawn_.view, depthList, rotated));
  std::optional<HeadLight> light;
  if (drawn_.view.lighting) light.emplace(rotated, mesh.Columns(), drawn_.view.projection);
  const HeadLight* shading = light ? &*light : nullptr;
  const PixelPoint centre = DrawingCentre();
  std::vector<PaintedFacet> facets;
  ListFacets(mesh, depthList, setup.ramp, setup.source, setup.options, drawn.backgroundColor, centre, imageSize_.width,
             imageSize_.height, shading, facets);
  shown.drawing = DrawingOf(facets, imageSize_, drawn.backgroundColor);
  const DepthScene scene{&mesh, &rotated, drawn_.view.projection, drawn.sizeFactor, centre};
  for (DrawnFacet& facet : shown.drawing.facets)
    for (std::size_t k = 0; k < 4; ++k) {
      const MeshPoint& p = mesh.At(facet.row + kCorners[k][0], facet.column + kCorners[k][1]);
      facet.places[k] = {centre.x + p.x, centre.y - p.z};
    }
  shown.drawing.smooth = drawn_.view.smoothEdges;
  if (drawn_.view.axes) shown.drawing.lines = AxisLines(setup.source.bounds, drawn, drawn_.view.projection, centre);
  if (drawn_.view.exactOcclusion && split) {
    shown.drawing.split = true;
    shown.drawing.pieces = SplitCrossingFacets(facets, scene, shown.drawing.lines);
  }
  shown.facetColors = FacetColors(mesh, shown.drawing, setup, drawn.backgroundColor, shading);
  return shown;
}

std::optional<double> Renderer::FitScale(const ViewValues& view, std::span<const int> timeIndices) const {
  if (!settings_.valid) return std::nullopt;
  SceneSettings frame = settings_;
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
  // The scale is the window's, so it fits the image control as on a screen
  // of one device pixel to each of the window's.
  return render::FitScale(extent, controlSize_, controlCentre_);
}

TimeStep Renderer::AdvanceTime(const ViewValues& view, const formula::StopRequest& stop) {
  const std::uint16_t before = settings_.timeIndex;
  settings_.timeIndex = NextTimeIndex(settings_.timeIndex, settings_.tRange.count);
  const std::optional<ChangedRegion> changed = RenderScene(view, stop);
  if (!changed) settings_.timeIndex = before;
  return {settings_.timeIndex, changed.value_or(ChangedRegion{}), !changed};
}

std::vector<PicturePolygon> Renderer::SplitFacets(const ViewValues& view) const {
  return SplitCrossingFacets(facets_,
                             {&mesh_, &rotated_, view.projection, DrawingSettings().sizeFactor, DrawingCentre()});
}

}  // namespace morvanta::render
