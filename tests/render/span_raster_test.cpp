// The facet fills against the toolkit's own fill of the same polygons, the
// way the canvas handed them over before the fills were done here: whole and
// shifted by half a pixel when near the bitmap, clipped first otherwise.
// Every pixel must agree, for every kind of quadrilateral a mesh can make.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <random>

#include "formula/tokens.h"
#include "render/facet_fill.h"
#include "render/facet_painter.h"
#include "render/polygon_clip.h"
#include "render_qt/image_view.h"

namespace morvanta::render {
namespace {

constexpr int kWidth = 48, kHeight = 40;
const QRgb kPaper = 0xFFFFFFFF, kInk = 0xFFFF0000;

using Quad = PixelPoint[4];

QImage ToolkitFill(const Quad& corners) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(kInk));
  painter.translate(0.5, 0.5);
  const ClipRectangle clip{-kClipMargin, -kClipMargin, kWidth + kClipMargin, kHeight + kClipMargin};
  bool inside = true;
  for (const PixelPoint& p : corners)
    inside = inside && p.x >= clip.left && p.x <= clip.right && p.y >= clip.top && p.y <= clip.bottom;
  if (inside) {
    const QPoint points[4] = {{corners[0].x, corners[0].y},
                              {corners[1].x, corners[1].y},
                              {corners[2].x, corners[2].y},
                              {corners[3].x, corners[3].y}};
    painter.drawPolygon(points, 4);
  } else {
    DevicePoint points[4], clipped[PolygonSpans::kMaxPoints];
    for (int k = 0; k < 4; ++k) points[k] = {double(corners[k].x), double(corners[k].y)};
    const int count = ClipPolygon(points, 4, clip, clipped);
    QPolygonF polygon;
    for (int k = 0; k < count; ++k) polygon << QPointF(clipped[k].x, clipped[k].y);
    if (polygon.size() >= 3) painter.drawPolygon(polygon);
  }
  return image;
}

QImage SpanFill(const Quad& corners) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kPaper);
  const PixelView view = render_qt::ViewOf(image);
  FacetSpans(corners, kWidth, kHeight).Scan({0, kHeight - 1}, [&](int y, int from, int to) {
    std::fill(view.Row(y) + from, view.Row(y) + to, kInk);
  });
  return image;
}

using Random = std::mt19937;
int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Corners anywhere around the bitmap, within the clip margin and beyond it.
void Around(Random& random, Quad& q) {
  for (PixelPoint& p : q) p = {Uniform(random, -8, kWidth + 8), Uniform(random, -8, kHeight + 8)};
}
// Small facets, where corners and pixel centres meet edges all the time.
void Small(Random& random, Quad& q) {
  const int x = Uniform(random, -2, kWidth + 1), y = Uniform(random, -2, kHeight + 1);
  for (PixelPoint& p : q) p = {x + Uniform(random, -3, 3), y + Uniform(random, -3, 3)};
}
// Axis-parallel rectangles in every corner order, some of which the toolkit
// fills as rectangles.
void Rectangles(Random& random, Quad& q) {
  const int x0 = Uniform(random, -6, kWidth + 2), y0 = Uniform(random, -6, kHeight + 2);
  const int x1 = x0 + Uniform(random, 0, 12), y1 = y0 + Uniform(random, 0, 12);
  const PixelPoint loop[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const int start = Uniform(random, 0, 3), direction = Uniform(random, 0, 1) ? 1 : 3;
  for (int k = 0; k < 4; ++k) q[k] = loop[(start + k * direction) % 4];
}
// Lines and points: repeated or collinear corners.
void Degenerate(Random& random, Quad& q) {
  const PixelPoint a{Uniform(random, -3, kWidth + 3), Uniform(random, -3, kHeight + 3)};
  const PixelPoint d{Uniform(random, -4, 4), Uniform(random, -4, 4)};
  for (PixelPoint& p : q) {
    const int t = Uniform(random, 0, 3);
    p = {a.x + t * d.x, a.y + t * d.y};
  }
}
// Corners far outside, up to the coordinate limit: the clipped path.
void Far(Random& random, Quad& q) {
  const int reach = Uniform(random, 0, 1) ? 3000 : static_cast<int>(formula::ValueLimit);
  for (PixelPoint& p : q)
    p = Uniform(random, 0, 2) ? PixelPoint{Uniform(random, -reach, reach), Uniform(random, -reach, reach)}
                              : PixelPoint{Uniform(random, -5, kWidth + 5), Uniform(random, -5, kHeight + 5)};
}
// Long thin facets, nearly horizontal or vertical.
void Slivers(Random& random, Quad& q) {
  const int x = Uniform(random, -10, kWidth), y = Uniform(random, -10, kHeight);
  const int length = Uniform(random, 10, 120);
  const bool wide = Uniform(random, 0, 1);
  const PixelPoint ends[4] = {{0, 0}, {length, Uniform(random, -2, 2)}, {length, Uniform(random, 1, 3)}, {0, 1}};
  for (int k = 0; k < 4; ++k)
    q[k] = wide ? PixelPoint{x + ends[k].x, y + ends[k].y} : PixelPoint{x + ends[k].y, y + ends[k].x};
}

struct Shape {
  const char* name;
  void (*make)(Random&, Quad&);
};
const Shape kShapes[] = {{"around", Around},         {"small", Small}, {"rectangles", Rectangles},
                         {"degenerate", Degenerate}, {"far", Far},     {"slivers", Slivers}};

TEST(FacetSpans, FillTheToolkitsPixels) {
  for (const Shape& shape : kShapes) {
    Random random(17);
    int differing = 0;
    for (int round = 0; round < 3000 && differing < 3; ++round) {
      Quad q;
      shape.make(random, q);
      if (ToolkitFill(q) == SpanFill(q)) continue;
      ++differing;
      ADD_FAILURE() << shape.name << ": " << q[0].x << "," << q[0].y << " " << q[1].x << "," << q[1].y << " " << q[2].x
                    << "," << q[2].y << " " << q[3].x << "," << q[3].y;
    }
  }
}

}  // namespace
}  // namespace morvanta::render
