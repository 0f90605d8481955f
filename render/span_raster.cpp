#include "render/span_raster.h"

#include <utility>

namespace morvanta::render {

namespace {

// 26.6 fixed point, rounded half away from zero.
std::int64_t Fixed26(double v) {
  const double scaled = v * 64;
  return static_cast<std::int64_t>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}

// The fixed-point product keeps the low 64 bits, as the engine's does; only
// an edge a 64th of a pixel high across the whole bitmap comes near them.
std::int64_t MultiplyFixed(std::int64_t a, std::int64_t b) {
  __extension__ typedef __int128 Wide;
  return static_cast<std::int64_t>(static_cast<Wide>(a) * b >> 16);
}

}  // namespace

PolygonSpans PolygonSpans::Polygon(const DevicePoint* points, int count, int width, int height) {
  PolygonSpans spans;
  spans.width_ = width;
  if (count < 3 || count > kMaxPoints) return spans;
  std::int64_t x[kMaxPoints], y[kMaxPoints];
  std::int64_t minY = INT64_MAX, maxY = INT64_MIN;
  for (int k = 0; k < count; ++k) {
    x[k] = Fixed26(points[k].x);
    y[k] = Fixed26(points[k].y);
    minY = std::min(minY, y[k]);
    maxY = std::max(maxY, y[k]);
  }
  spans.first_ = static_cast<int>(std::max<std::int64_t>(0, (minY + 32) >> 6));
  spans.last_ = static_cast<int>(std::min<std::int64_t>(height - 1, (maxY - 32) >> 6));
  if (spans.Empty()) return spans;
  for (int k = 0; k < count; ++k) {
    const int next = (k + 1) % count;
    spans.AddEdge(x[k], y[k], x[next], y[next]);
  }
  return spans;
}

PolygonSpans PolygonSpans::Rectangle(int left, int top, int right, int bottom, int width, int height) {
  PolygonSpans spans;
  spans.width_ = width;
  left = std::max(left, 0);
  right = std::min(right, width);
  spans.first_ = std::max(top, 0);
  spans.last_ = std::min(bottom, height) - 1;
  if (left >= right || spans.Empty()) return spans;
  spans.edges_[0] = {std::int64_t{left} << 16, 0, spans.first_, spans.last_, 1};
  spans.edges_[1] = {std::int64_t{right} << 16, 0, spans.first_, spans.last_, -1};
  spans.edgeCount_ = 2;
  return spans;
}

void PolygonSpans::AddEdge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
  int winding = 1;
  if (ay > by) {
    std::swap(ax, bx);
    std::swap(ay, by);
    winding = -1;
  }
  // Rows whose centre lies in (ay, by], within the polygon's rows.
  const std::int64_t first = std::max<std::int64_t>(first_, (ay + 32) >> 6);
  const std::int64_t last = std::min<std::int64_t>(last_, (by - 32) >> 6);
  if (first > last) return;
  const std::int64_t start = 32768 + ax * 1024;
  Edge edge{start, 0, static_cast<int>(first), static_cast<int>(last), winding};
  if (bx != ax) {
    const double slope = static_cast<double>(bx - ax) / static_cast<double>(by - ay);
    edge.step = static_cast<std::int64_t>(slope * 65536.);
    edge.x = start + MultiplyFixed(edge.step, (first << 16) + 32768 - ay * 1024);
  }
  edges_[edgeCount_++] = edge;
}

}  // namespace morvanta::render
