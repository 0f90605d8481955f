#include "export/vector_drawing.h"

#include <QPolygonF>

#include "render/color_ramp.h"

namespace morvanta::exports {

namespace {

QColor ColorOf(std::uint32_t packed) {
  const render::Rgb c = render::Unpack(packed);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace

void PaintVectorDrawing(QPainter& painter, const render::FacetDrawing& drawing) {
  painter.fillRect(QRect(QPoint(0, 0), drawing.size), ColorOf(drawing.background));
  // A pixel of the picture stands for the point at its coordinates, that is
  // the centre of the square it covers.
  painter.translate(0.5, 0.5);
  QPen pen(Qt::black, 1);
  pen.setJoinStyle(Qt::MiterJoin);
  for (const render::DrawnFacet& facet : drawing.facets) {
    pen.setColor(ColorOf(facet.outline));
    painter.setPen(pen);
    painter.setBrush(facet.filled ? QBrush(ColorOf(facet.fill)) : QBrush(Qt::NoBrush));
    QPolygonF polygon;
    for (const QPoint& corner : facet.corners) polygon << QPointF(corner);
    painter.drawPolygon(polygon);
  }
}

}  // namespace morvanta::exports
