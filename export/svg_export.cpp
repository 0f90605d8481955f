#include "export/svg_export.h"

#include <QBuffer>
#include <QSvgGenerator>

#include "export/vector_drawing.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

QByteArray SvgOf(const render::FacetDrawing& drawing) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // Without a size the document has no width and height in millimetres,
  // which readers would round to other pixels: its view box alone makes it
  // the picture's size, one unit a pixel.
  svg.setViewBox(QRect(QPoint(0, 0), render_qt::SizeOf(drawing.size)));
  QPainter painter(&svg);
  PaintVectorDrawing(painter, drawing);
  painter.end();
  // The picture's edges are hard, pixel for pixel; smoothed, every grid line
  // would blur into its facets and neighbouring facets would show seams of
  // background between them. The generator has no setting for that hint.
  bytes.replace("<svg ", R"(<svg shape-rendering="crispEdges" )");
  return bytes;
}

}  // namespace morvanta::exports
