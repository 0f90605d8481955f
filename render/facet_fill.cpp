#include "render/facet_fill.h"

#include "render/polygon_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvanta::render {

namespace {

// Four corners (or five, the last repeating the first) that run clockwise
// from the top left corner of an axis-parallel rectangle.
template <typename Point>
bool IsRectangle(const Point* p, int count) {
  if (count == 5 && !(p[4].x == p[0].x && p[4].y == p[0].y)) return false;
  return (count == 4 || count == 5) && p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[1].y && p[2].y == p[3].y &&
         p[0].x < p[2].x && p[0].y < p[2].y;
}

// Whether two coordinates differ by less than a 64th of a pixel.
bool Same26Dot6(double a, double b) { return static_cast<int>((b - a) * 64.) == 0; }

// A rectangle given in fractions of a pixel: the toolkit fills it as a
// horizontal line from the middle of its left side to the middle of its
// right side, as thick as the rectangle is high, clipped and turned upright
// on the way. Its rounding decides which border rows show, so these are its
// steps in its order of operations.
PolygonSpans RectangleAsLine(double x, double y, double w, double h, int width, int height) {
  const double middle = (y + (y + h)) * 0.5 + 0.5;
  const double ax = (x + x) * 0.5 + 0.5, bx = ((x + w) + (x + w)) * 0.5 + 0.5;
  double thickness = h / w;
  double pax = ax, pbx = bx;
  const double reach = std::fabs(bx - ax) * thickness * 0.5;
  const double left = 0, right = left + ((width + 0.0) - left), top = -reach;
  const double bottom = top + ((height + reach) - top);
  if (!(pax >= left && pax <= right && middle >= top && middle <= bottom) ||
      !(pbx >= left && pbx <= right && middle >= top && middle <= bottom)) {
    if (middle <= top || middle >= bottom) return {};
    const double inverse = 1 / (bx - ax);
    double t1 = (left - ax) * inverse, t2 = (right - ax) * inverse;
    if (t1 > t2) std::swap(t1, t2);
    t1 = std::max(t1, 0.0);
    t2 = std::min(t2, 1.0);
    if (t1 >= t2) return {};
    pax = ax + (bx - ax) * t1;
    pbx = ax + (bx - ax) * t2;
  }
  const double whole = (ax - bx) * (ax - bx), kept = (pax - pbx) * (pax - pbx);
  if (kept == 0) return {};
  thickness *= std::sqrt(whole / kept);
  // Turned upright: a vertical line through the middle, as wide as the part kept.
  const double centre = (pax + pbx) * 0.5, half = std::fabs(pbx - pax) * 0.5;
  const double rise = thickness * half;
  double upper = middle - rise, lower = middle + rise;
  thickness = 1 / thickness;
  const double halfWidth = 0.5 * thickness * (lower - upper);
  const double from = std::clamp(centre - halfWidth, 0.0, width + 0.0);
  const double to = std::clamp(centre + halfWidth, 0.0, width + 0.0);
  upper = std::clamp(upper, 0.0, height + 0.0);
  lower = std::clamp(lower, 0.0, height + 0.0);
  if (Same26Dot6(from, to) || Same26Dot6(upper, lower)) return {};
  const int firstRow = static_cast<int>(upper + 0.5), lastRow = lower < 0.5 ? -1 : static_cast<int>(lower - 0.5);
  const int firstColumn = static_cast<int>(from + 0.5), lastColumn = to < 0.5 ? -1 : static_cast<int>(to - 0.5);
  return PolygonSpans::Rectangle(firstColumn, firstRow, lastColumn + 1, lastRow + 1, width, height);
}

}  // namespace

PolygonSpans FacetSpans(const PixelPoint (&corners)[4], int width, int height) {
  const ClipRectangle clip{-kClipMargin, -kClipMargin, -kClipMargin + static_cast<double>(width + 2 * kClipMargin),
                           -kClipMargin + static_cast<double>(height + 2 * kClipMargin)};
  bool inside = true;
  for (const PixelPoint& p : corners)
    inside = inside && p.x >= clip.left && p.x <= clip.right && p.y >= clip.top && p.y <= clip.bottom;
  if (inside) {
    // Whole-pixel rectangles keep their corners' pixels, shift and all dropped.
    if (IsRectangle(corners, 4))
      return PolygonSpans::Rectangle(corners[0].x, corners[0].y, corners[2].x, corners[2].y, width, height);
    DevicePoint shifted[4];
    for (int k = 0; k < 4; ++k) shifted[k] = {corners[k].x + 0.5, corners[k].y + 0.5};
    return PolygonSpans::Polygon(shifted, 4, width, height);
  }
  DevicePoint points[4], clipped[PolygonSpans::kMaxPoints];
  for (int k = 0; k < 4; ++k) points[k] = {static_cast<double>(corners[k].x), static_cast<double>(corners[k].y)};
  const int count = ClipPolygon(points, 4, clip, clipped);
  if (count < 3) return {};
  if (IsRectangle(clipped, count))
    return RectangleAsLine(clipped[0].x, clipped[0].y, clipped[2].x - clipped[0].x, clipped[2].y - clipped[0].y, width,
                           height);
  for (int k = 0; k < count; ++k) clipped[k] = {clipped[k].x + 0.5, clipped[k].y + 0.5};
  return PolygonSpans::Polygon(clipped, count, width, height);
}

}  // namespace morvanta::render
