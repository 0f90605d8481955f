#include "render/polygon_clip.h"

#include <algorithm>

namespace morvanta::render {

namespace {

// Keeps the part of the polygon where inside(point) holds; `cross` gives the
// point where an edge meets the border.
template <typename Inside, typename Cross>
int ClipAgainst(const DevicePoint* input, int count, DevicePoint* output, Inside inside, Cross cross) {
  int written = 0;
  if (count == 0) return 0;
  DevicePoint previous = input[count - 1];
  bool previousInside = inside(previous);
  for (int k = 0; k < count; ++k) {
    const DevicePoint current = input[k];
    const bool currentInside = inside(current);
    if (currentInside != previousInside) output[written++] = cross(previous, current);
    if (currentInside) output[written++] = current;
    previous = current;
    previousInside = currentInside;
  }
  return written;
}

DevicePoint AtX(const DevicePoint& a, const DevicePoint& b, double x) {
  return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

DevicePoint AtY(const DevicePoint& a, const DevicePoint& b, double y) {
  return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

}  // namespace

int ClipPolygon(const DevicePoint* points, int count, const ClipRectangle& r, DevicePoint* out) {
  // Most polygons lie inside, and each pass would hand them on unchanged.
  const bool inside = std::all_of(points, points + count, [&](const DevicePoint& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
  });
  if (inside) {
    std::copy(points, points + count, out);
    return count;
  }
  DevicePoint first[PolygonSpans::kMaxPoints], second[PolygonSpans::kMaxPoints];
  count = ClipAgainst(
      points, count, first, [&](const DevicePoint& p) { return p.x >= r.left; },
      [&](const DevicePoint& a, const DevicePoint& b) { return AtX(a, b, r.left); });
  count = ClipAgainst(
      first, count, second, [&](const DevicePoint& p) { return p.x <= r.right; },
      [&](const DevicePoint& a, const DevicePoint& b) { return AtX(a, b, r.right); });
  count = ClipAgainst(
      second, count, first, [&](const DevicePoint& p) { return p.y >= r.top; },
      [&](const DevicePoint& a, const DevicePoint& b) { return AtY(a, b, r.top); });
  return ClipAgainst(
      first, count, out, [&](const DevicePoint& p) { return p.y <= r.bottom; },
      [&](const DevicePoint& a, const DevicePoint& b) { return AtY(a, b, r.bottom); });
}

}  // namespace morvanta::render
