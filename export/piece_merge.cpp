#include "export/piece_merge.h"

#include <algorithm>

namespace morvanta::exports {

namespace {

bool Same(const render::DevicePoint& a, const render::DevicePoint& b) { return a.x == b.x && a.y == b.y; }

// The polygon turned so that corner `first` comes first.
render::PicturePolygon Turned(const render::PicturePolygon& polygon, std::size_t first) {
  render::PicturePolygon turned = polygon;
  turned.border.resize(turned.corners.size());  // none given: no edge on the border
  const auto by = static_cast<std::ptrdiff_t>(first);
  std::rotate(turned.corners.begin(), turned.corners.begin() + by, turned.corners.end());
  std::rotate(turned.outline.begin(), turned.outline.begin() + by, turned.outline.end());
  std::rotate(turned.border.begin(), turned.border.begin() + by, turned.border.end());
  return turned;
}

// Joins `next` into `polygon` where an edge a -> b of one and b -> a of the
// other is no grid line; false where they share no such edge.
bool Join(render::PicturePolygon& polygon, const render::PicturePolygon& next) {
  const std::size_t n = polygon.corners.size(), m = next.corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (polygon.outline[i]) continue;
    const render::DevicePoint &a = polygon.corners[i], &b = polygon.corners[(i + 1) % n];
    for (std::size_t j = 0; j < m; ++j) {
      if (next.outline[j] || !Same(next.corners[j], b) || !Same(next.corners[(j + 1) % m], a)) continue;
      // Both turned so that the shared edge is their last: b ... a, then
      // a ... b, and the second's last corner is the first's first.
      render::PicturePolygon joined = Turned(polygon, (i + 1) % n);
      const render::PicturePolygon other = Turned(next, (j + 1) % m);
      joined.outline.pop_back();
      joined.border.pop_back();
      joined.corners.insert(joined.corners.end(), other.corners.begin() + 1, other.corners.end() - 1);
      joined.outline.insert(joined.outline.end(), other.outline.begin(), other.outline.end() - 1);
      joined.border.insert(joined.border.end(), other.border.begin(), other.border.end() - 1);
      polygon = std::move(joined);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<render::PicturePolygon> JoinAlongCuts(std::span<const render::PicturePolygon> pieces) {
  std::vector<render::PicturePolygon> joined;
  for (const render::PicturePolygon& piece : pieces) {
    if (piece.corners.size() < 3) {
      joined.push_back(piece);
      continue;
    }
    const auto into = std::find_if(joined.begin(), joined.end(), [&](render::PicturePolygon& polygon) {
      return polygon.corners.size() >= 3 && Join(polygon, piece);
    });
    if (into == joined.end()) joined.push_back(piece);
  }
  return joined;
}

}  // namespace morvanta::exports
