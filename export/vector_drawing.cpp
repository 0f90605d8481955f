#include "export/vector_drawing.h"

#include <QPainterPath>

#include "export/vector_shapes.h"
#include "render/color_ramp.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

namespace {

QColor ColorOf(std::uint32_t packed) {
  const render::Rgb c = render::Unpack(packed);
  return QColor(c.red, c.green, c.blue);
}

// The paths filled and stroked by the painter.
class PainterSink : public ShapeSink {
 public:
  PainterSink(QPainter& painter, LineCap cap) : painter_(painter), pen_(Qt::black, 1) {
    pen_.setCapStyle(cap == LineCap::kFlat ? Qt::FlatCap : Qt::SquareCap);
    pen_.setJoinStyle(Qt::MiterJoin);
    path_.setFillRule(Qt::WindingFill);
  }
  void MoveTo(double x, double y) override { path_.moveTo(x, y); }
  void LineTo(double x, double y) override { path_.lineTo(x, y); }
  void Close() override { path_.closeSubpath(); }
  bool At(double x, double y) const override { return !path_.isEmpty() && path_.currentPosition() == QPointF(x, y); }
  void EndPath(std::optional<std::uint32_t> fill, std::optional<std::uint32_t> stroke, bool sealed) override {
    if (path_.isEmpty()) return;
    if (fill) painter_.fillPath(path_, ColorOf(*fill));
    if (fill && sealed) painter_.strokePath(path_, QPen(ColorOf(*fill), kSealWidth));
    if (stroke) {
      pen_.setColor(ColorOf(*stroke));
      painter_.strokePath(path_, pen_);
    }
    path_.clear();
    path_.setFillRule(Qt::WindingFill);
  }

 private:
  QPainter& painter_;
  QPen pen_;
  QPainterPath path_;
};

}  // namespace

void PaintVectorDrawing(QPainter& painter, const render::FacetDrawing& drawing) {
  painter.fillRect(QRect(QPoint(0, 0), render_qt::SizeOf(drawing.size)), ColorOf(drawing.background));
  // A pixel of the picture stands for the point at its coordinates, that is
  // the centre of the square it covers.
  painter.translate(0.5, 0.5);
  PainterSink sink(painter, LineCapOf(drawing));
  // Every reader of a PDF smooths edges.
  DrawShapes(drawing, sink, true);
}

}  // namespace morvanta::exports
