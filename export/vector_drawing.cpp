#include "export/vector_drawing.h"

#include <QPolygonF>

#include "render/color_ramp.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

namespace {

QColor ColorOf(std::uint32_t packed) {
  const render::Rgb c = render::Unpack(packed);
  return QColor(c.red, c.green, c.blue);
}

// Each piece filled, then the edges of it that belong to its facet's sides
// drawn over it: the cuts and diagonals are no grid lines.
void PaintPieces(QPainter& painter, const std::vector<render::PicturePolygon>& pieces) {
  QPen pen(Qt::black, 1);
  pen.setCapStyle(Qt::SquareCap);
  for (const render::PicturePolygon& piece : pieces) {
    QPolygonF polygon;
    for (const render::DevicePoint& corner : piece.corners) polygon << QPointF(corner.x, corner.y);
    if (piece.filled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgb(piece.brush));
      painter.drawPolygon(polygon);
    }
    pen.setColor(QColor::fromRgb(piece.pen));
    painter.setPen(pen);
    for (qsizetype k = 0; k < polygon.size(); ++k)
      if (piece.outline[static_cast<std::size_t>(k)]) painter.drawLine(polygon[k], polygon[(k + 1) % polygon.size()]);
  }
}

}  // namespace

void PaintVectorDrawing(QPainter& painter, const render::FacetDrawing& drawing) {
  painter.fillRect(QRect(QPoint(0, 0), render_qt::SizeOf(drawing.size)), ColorOf(drawing.background));
  // A pixel of the picture stands for the point at its coordinates, that is
  // the centre of the square it covers.
  painter.translate(0.5, 0.5);
  QPen pen(Qt::black, 1);
  pen.setJoinStyle(Qt::MiterJoin);
  if (drawing.split) return PaintPieces(painter, drawing.pieces);
  for (const render::DrawnFacet& facet : drawing.facets) {
    pen.setColor(ColorOf(facet.outline));
    painter.setPen(pen);
    painter.setBrush(facet.filled ? QBrush(ColorOf(facet.fill)) : QBrush(Qt::NoBrush));
    QPolygonF polygon;
    for (const render::PixelPoint& corner : facet.corners) polygon << QPointF(render_qt::PointOf(corner));
    painter.drawPolygon(polygon);
  }
}

}  // namespace morvanta::exports
