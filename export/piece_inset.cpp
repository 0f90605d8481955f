/*
 * Shrinks a convex polygon by clipping it in turn against each outlined edge moved inwards by the
 * width. The signed area gives the winding, and so which side is inside.
 */
#include "export/piece_inset.h"

#include <cmath>

namespace morvanta::exports {

std::vector<render::DevicePoint> Inset(const render::PicturePolygon& piece, double width) {
  std::vector<render::DevicePoint> polygon = piece.corners;
  const std::size_t n = polygon.size();
  double twice = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const render::DevicePoint &p = polygon[k], &q = polygon[(k + 1) % n];
    twice += p.x * q.y - q.x * p.y;
  }
  // Negated so that an area that is not a number also gives an empty result.
  if (!(std::fabs(twice) > 1e-12)) return {};
  // The inside lies to the left of each edge where the signed area is positive.
  const double side = twice > 0 ? 1 : -1;
  for (std::size_t k = 0; k < n && !polygon.empty(); ++k) {
    if (!piece.outline[k]) continue;
    // Edges come from the piece, as clipping changes the corners of `polygon` and `outline` no
    // longer matches them.
    const render::DevicePoint &a = piece.corners[k], &b = piece.corners[(k + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (!(length > 1e-12)) continue;
    // For the edge (0, 0) to (10, 0) of a square with positive area the normal is (0, 1), so width
    // 0.5 keeps y >= 0.5.
    const double nx = -side * dy / length, ny = side * dx / length;
    const auto inside = [&](const render::DevicePoint& p) { return (p.x - a.x) * nx + (p.y - a.y) * ny - width; };
    // One clip of Sutherland and Hodgman's by the half-plane inside >= 0.
    std::vector<render::DevicePoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const render::DevicePoint &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
      const double dp = inside(p), dq = inside(q);
      if (dp >= 0) kept.push_back(p);
      if ((dp >= 0) != (dq >= 0)) {
        const double t = dp / (dp - dq);
        kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
      }
    }
    polygon = kept.size() >= 3 ? std::move(kept) : std::vector<render::DevicePoint>{};
  }
  return polygon;
}

}  // namespace morvanta::exports
