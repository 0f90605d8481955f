// The scene module: the settings read from the controls' values, and the
// redraw that turns them into a picture in seven stages. It takes values in
// and returns what the window has to show; it never calls back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/stop_request.h"
#include "render/band_workers.h"
#include "render/changed_region.h"
#include "render/control_values.h"
#include "render/depth_list.h"
#include "render/depth_painter.h"
#include "render/facet_painter.h"
#include "render/geometry.h"
#include "render/pixel_buffer.h"
#include "render/pixel_view.h"
#include "render/scene_settings.h"
#include "render/shown_scene.h"
#include "render/surface_mesh.h"
#include "render/vector_split.h"
#include "term/interpreter.h"

namespace morvanta::render {

// A numeric field that read as 0 because the term interpreter reported a
// failure (a TermErrorCode). The window shows nothing for it, as designed;
// morvanta-cli refuses to draw.
struct FieldFailure {
  NumericField field;
  std::uint8_t termError;

  bool operator==(const FieldFailure&) const = default;
};

// A fault of the term interpreter while a read evaluated `field`.
class FieldFault : public term::TermFault {
 public:
  FieldFault(term::FaultKind kind, NumericField field) : TermFault(kind), field_(field) {}
  NumericField Field() const { return field_; }

 private:
  NumericField field_;
};

// What a read leaves for the window. Every read stops Timer1 before anything
// else, so the window stops it before the call: a read that faults leaves it
// stopped.
struct ReadResult {
  std::string error;                        // "" or the compiler's error text
  std::optional<int> timer1Interval;        // Timer1 runs afterwards, with this period in ms
  std::vector<FieldFailure> fieldFailures;  // in the order read; none in a read that went well
};

// How the last read found the numeric fields, kept for the window's marks.
struct NumericFieldReport {
  // The TermError each field's text left, indexed by NumericField; nothing
  // for a field the read did not reach.
  std::array<std::optional<std::uint8_t>, kNumericFields> termErrors{};
  // The field whose text raised a term::TermFault.
  std::optional<NumericField> faultedField;
};

// One step of the time animation.
struct TimeStep {
  int timeIndex;          // the new time index, which the caption L17 shows
  ChangedRegion changed;  // where the picture changed; empty when nothing drew
  bool stopped = false;   // the drawing gave up on a stop: the time index is the one before
};

// A read and the drawing after it.
struct Redraw {
  ReadResult read;
  ChangedRegion changed;  // where the picture changed; empty when the read failed
  bool stopped = false;   // the drawing after the read gave up on a stop
};

class Renderer {
 public:
  // Paints on this many threads, the calling one counted.
  explicit Renderer(int paintThreads = BandWorkers::Cores()) : workers_(paintThreads) {}

  // Reads every setting from the values, compiling the formulas on the way,
  // and has the time animation run when a formula uses t; valid records
  // whether the read succeeded. A fault of the term interpreter leaves as
  // FieldFault, a term::TermFault naming the field, with the fields before it
  // read, those after it not, and valid false, so nothing draws from the
  // half-read settings.
  ReadResult ReadSceneSettings(const ControlValues& values);

  // One redraw: nothing while the last read failed or while a redraw runs.
  // Returns where the picture changed.
  ChangedRegion RenderScene(const ViewValues& view);
  // The same, for a drawing beside the caller's thread that a newer change
  // may stop: once `stop` is requested it gives up between points, between
  // stages and before the picture takes the new drawing, and returns
  // nothing. The picture, the settings' current values and the values
  // carried from drawing to drawing are then as before it; the mesh and the
  // facets are not, until the next drawing.
  std::optional<ChangedRegion> RenderScene(const ViewValues& view, const formula::StopRequest& stop);

  // What every change of the fields does, in the window, morvanta-cli and
  // the headless scene alike: a read, then a drawing in the values' view,
  // which draws nothing when the read failed. A fault leaves as from
  // ReadSceneSettings, before anything draws.
  Redraw ReadAndDraw(const ControlValues& values, const formula::StopRequest& stop = {});

  // The three angles from their spin edits, degrees to radians; also part
  // of every read.
  void ReadAngles(const ControlValues& values);

  // Sets ImageRect, whose half width and height are the drawing centre, for
  // an image control at (left, top) with the given size. Returns the image
  // control's geometry.
  PixelRect SetDrawingArea(int left, int top, int width, int height);

  // A new drawing panel size: a new bitmap, the image placed inside the
  // panel and its picture cleared. Returns the image control's geometry;
  // the whole control wants repainting. The caller then reads and draws.
  // On a screen of `pixelRatio` device pixels to one of the window's, the
  // sizes are the window's and the picture is drawn at the device pixels
  // with the scale multiplied by the ratio, so lines stay sharp; the scale
  // read and set stays the window's.
  PixelRect ResizeDrawingPanel(int panelWidth, int panelHeight, double pixelRatio = 1);

  // A copy that draws the last drawing again, from the same start, at
  // another pixel ratio: what an export reads of a window on any screen.
  Renderer RedrawnAt(double pixelRatio) const;

  // One step of the time animation: the next time index and a redraw.
  TimeStep AdvanceTime(const ViewValues& view, const formula::StopRequest& stop = {});

  // Pixels per model unit for the drawings to come (the zoom commands, the
  // wheel, an example's scale, "Einpassen"); the next read keeps it.
  void SetScale(double sizeFactor) { settings_.sizeFactor = sizeFactor; }
  // The time step the next drawing shows, until a read takes the values'.
  void SetTimeIndex(int timeIndex) { settings_.timeIndex = static_cast<std::uint16_t>(timeIndex); }
  // A background (packed, red in the low byte) for the drawings to come, in
  // place of the white or black one read: for exports on a colour chosen.
  void SetBackground(std::uint32_t color) { settings_.backgroundColor = color; }

  // The last drawing sampled and listed again, as the surface sampled and the
  // facets painted, for exporting it; nothing while the last read failed or
  // before the first drawing. Changes nothing of the renderer, and costs a
  // drawing but for the painting.
  std::optional<ShownScene> ResampleShown() const;

  // The same surface sampled again at uCount x vCount intervals over the same
  // ranges, each facet coloured as a drawing of that grid would paint it: for
  // a mesh finer than the picture's grid. The facets are listed in paint
  // order but not split where they cross, which no mesh reads.
  std::optional<ShownScene> ResampleGrid(int uCount, int vCount) const;

  // The scale at which the frames with the given time indices, in the view's
  // projection, fill the picture up to a small margin (render/fit.h); nothing
  // while the last read failed or when there is nothing to fit. Samples on
  // the side: the settings, the mesh and the x and y carried from point to
  // point stay as they are.
  std::optional<double> FitScale(const ViewValues& view, std::span<const int> timeIndices) const;

  // The facets of the last drawing, which must have been made with
  // "Exakte Verdeckung" in the same view, split where they cross, in the
  // order to paint them: for an exact vector picture.
  std::vector<PicturePolygon> SplitFacets(const ViewValues& view) const;

  // What the last read and the named calls since left.
  const SceneSettings& Settings() const { return settings_; }
  // The image control's picture: the pixels move with every drawing, so a
  // front end shows them anew after each.
  const PixelBuffer& Picture() const { return picture_; }
  PixelSize ImageSize() const { return imageSize_; }  // in device pixels
  // The image control's size in the window's pixels, whatever the pixel ratio.
  PixelSize ControlSize() const { return controlSize_; }
  double PixelRatio() const { return pixelRatio_; }
  PixelRect ImageRect() const { return imageRect_; }
  // Half of ImageRect's width and height, truncated: where the model origin lands.
  PixelPoint DrawingCentre() const { return {imageRect_.Width() / 2, imageRect_.Height() / 2}; }

  const SurfaceMesh& Mesh() const { return mesh_; }
  const formula::FormulaCompiler& Formulas() const { return formulas_; }
  const NumericFieldReport& NumericFields() const { return numericFields_; }

 private:
  void ReadRange(ParamRange& range, const ControlValues& values, NumericField from, NumericField to, double count,
                 ReadResult& result);
  double ReadField(const ControlValues& values, NumericField field, ReadResult& result);
  std::optional<ChangedRegion> PaintAndShow(const ViewValues& view, const formula::StopRequest& stop);
  // The settings with the scale the device pixels take.
  SceneSettings DrawingSettings() const;
  std::optional<ShownScene> Resample(std::uint16_t uCount, std::uint16_t vCount, bool split) const;

  friend class RendererProbe;  // the tests' look at the busy flag

  SceneSettings settings_;
  bool renderBusy_ = false;

  // The bitmap painted into, the image control's size and picture, and the
  // rectangle of the bitmap copied onto the picture.
  PixelBuffer bitmap_;
  PixelSize imageSize_;
  // The panel and the image control in the window's pixels, and the drawing
  // centre a picture of that size would have.
  PixelSize panel_, controlSize_;
  PixelPoint controlCentre_;
  double pixelRatio_ = 1;
  PixelBuffer picture_;
  PixelRect imageRect_;

  // What the last drawing was made from beyond the settings read.
  struct Drawn {
    bool made = false;
    ViewValues view;
    std::uint16_t timeIndex = 0;
    formula::FormulaVariables start;  // currentX and currentY before its first point
  };
  Drawn drawn_;

  formula::FormulaCompiler formulas_;
  term::TermInterpreter terms_;
  NumericFieldReport numericFields_;
  formula::FormulaVariables current_;  // holds currentX and currentY between points and drawings
  SurfaceMesh mesh_;
  SceneBounds bounds_;
  DepthList depthList_;
  // Where the picture shown has facets, and its background.
  PixelRect shownFacets_;
  std::uint32_t shownBackground_ = kWhite;
  // Row by row, what the drawings of the picture and of the bitmap painted
  // over their backgrounds, and what the drawing under way paints.
  RowCover shownCover_, bitmapCover_, paintedCover_;
  std::uint32_t bitmapBackground_ = kWhite;
  bool bitmapDrawn_ = false;  // the bitmap holds a drawing, not what a new one holds
  std::vector<PaintedFacet> facets_;
  std::vector<Vec3> rotated_;     // the mesh after rotation, for light and depth
  std::vector<SceneLine> lines_;  // the axes
  DepthPainter depthPainter_;
  BandWorkers workers_;  // paint bands of the picture on every core
};

}  // namespace morvanta::render
