#include "render/facet_painter.h"

#include <QPainter>
#include <algorithm>
#include <QPolygonF>
#include <cmath>

#include "render/line_raster.h"
#include "render/polygon_clip.h"

namespace morvanta::render {

namespace {

QColor ToQColor(std::uint32_t packed) {
  const Rgb c = Unpack(packed);
  return QColor(c.red, c.green, c.blue);
}

// Beyond this margin around the bitmap a polygon is clipped before it is
// filled; the edges the clip adds then lie outside the picture.
constexpr int kClipMargin = 4;

// Fills go through QPainter; the outlines are drawn afterwards with
// DrawLine, into the same pixels, facet by facet, so a nearer facet still
// covers the outline of a farther one. QPainter fills the pixels whose centre
// lies inside a polygon, taking a pixel's centre half a pixel right and below
// its coordinates; shifted by that half, a fill covers the pixels whose own
// coordinates lie inside, the ones the outline's nearest pixels enclose.
class FacetCanvas {
 public:
  explicit FacetCanvas(QImage& bitmap) : bitmap_(bitmap), painter_(&bitmap) {
    clip_ = QRectF(-kClipMargin, -kClipMargin, bitmap.width() + 2 * kClipMargin,
                   bitmap.height() + 2 * kClipMargin);
    painter_.setPen(Qt::NoPen);
    painter_.translate(0.5, 0.5);
  }

  void SetStyle(const CanvasStyle& style) {
    pen_ = ToQColor(style.penColor).rgb();
    if (!brushSet_ || style.brushColor != brush_ || style.brushSolid != solid_) {
      brush_ = style.brushColor;
      solid_ = style.brushSolid;
      painter_.setBrush(solid_ ? QBrush(ToQColor(brush_)) : QBrush(Qt::NoBrush));
      brushSet_ = true;
    }
  }

  void DrawPolygon(const QPoint (&corners)[4]) {
    if (solid_) Fill(corners);
    for (int k = 0; k < 4; ++k) DrawLine(bitmap_, corners[k], corners[(k + 1) % 4], pen_);
  }

 private:
  void Fill(const QPoint (&corners)[4]) {
    bool inside = true;
    for (const QPoint& p : corners)
      inside = inside && p.x() >= clip_.left() && p.x() <= clip_.right() && p.y() >= clip_.top() &&
               p.y() <= clip_.bottom();
    if (inside) {
      painter_.drawPolygon(corners, 4);
      return;
    }
    QPolygonF polygon;
    for (const QPoint& p : corners) polygon << QPointF(p);
    const QPolygonF clipped = ClipPolygon(polygon, clip_);
    if (clipped.size() >= 3) painter_.drawPolygon(clipped);
  }

  QImage& bitmap_;
  QPainter painter_;
  QRectF clip_;
  QRgb pen_ = 0;
  std::uint32_t brush_ = 0;
  bool solid_ = true, brushSet_ = false;
};

}  // namespace

double Cross2D(double a, double b, double c, double d) { return b * c - a * d; }

void ApplyFacetStyle(const SurfaceMesh& mesh, int row, int column, const ColorRamp& ramp,
                     const ColorSource& source, const FacetOptions& options, CanvasStyle& style) {
  double s = 1;
  if (options.darkUnderside) {
    style.brushColor = kUndersideColor;
    style.brushSolid = true;
    const MeshPoint& p = mesh.At(row, column);
    const MeshPoint& pu = mesh.At(row + 1, column);
    const MeshPoint& pv = mesh.At(row, column + 1);
    const MeshPoint& puv = mesh.At(row + 1, column + 1);
    s = Cross2D(pv.x - p.x, pv.z - p.z, pu.x - p.x, pu.z - p.z);
    // Degenerate at the first corner: try the opposite one.
    if (s == 0) s = Cross2D(puv.x - pu.x, puv.z - pu.z, puv.x - pv.x, puv.z - pv.z);
  }
  if (s >= 0) {
    const std::optional<Rgb> color = RampColor(ramp, source, mesh.At(row, column).colorValue);
    if (color) {
      style.brushColor = Pack(*color);
      style.brushSolid = true;
    }
  }
  style.penColor = options.gridOff ? style.brushColor : 0;
  if (options.gridOnly) style.brushSolid = false;
}

QRect PaintScene(QImage& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                QPoint centre) {
  bitmap.fill(ToQColor(background));
  FacetCanvas canvas(bitmap);
  int left = bitmap.width(), top = bitmap.height(), right = -1, bottom = -1;
  WalkFacets(mesh, depthList, ramp, source, options, background, centre,
             [&](int, int, const CanvasStyle& style, const QPoint(&corners)[4]) {
               canvas.SetStyle(style);
               for (const QPoint& corner : corners) {
                 left = std::min(left, corner.x());
                 right = std::max(right, corner.x());
                 top = std::min(top, corner.y());
                 bottom = std::max(bottom, corner.y());
               }
               canvas.DrawPolygon(corners);
             });
  return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(bitmap.rect());
}

}  // namespace morvanta::render
