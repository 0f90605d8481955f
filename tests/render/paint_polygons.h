// Split facets painted one over the other with a plain polygon fill, as a
// vector picture shows them.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/line_raster.h"
#include "render/vector_split.h"

namespace morvanta::render {

// Fills each polygon in turn (a convex one as a fan of triangles where it
// has more corners than a fill takes), then draws its grid lines over it.
inline std::vector<std::uint32_t> PaintPolygons(const std::vector<PicturePolygon>& polygons, int width, int height,
                                                std::uint32_t background) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, background);
  const RowBand all{0, height - 1};
  const auto fill = [&](const DevicePoint* points, int count, std::uint32_t pixel) {
    PolygonSpans::Polygon(points, count, width, height).Scan(all, [&](int y, int from, int to) {
      std::fill(&pixels[static_cast<std::size_t>(y) * width + from], &pixels[static_cast<std::size_t>(y) * width + to],
                pixel);
    });
  };
  for (const PicturePolygon& polygon : polygons) {
    const int n = static_cast<int>(polygon.corners.size());
    if (polygon.filled && n <= PolygonSpans::kMaxPoints) fill(polygon.corners.data(), n, polygon.brush);
    if (polygon.filled && n > PolygonSpans::kMaxPoints)
      for (int k = 1; k + 1 < n; ++k) {
        const DevicePoint triangle[3] = {polygon.corners[0], polygon.corners[k], polygon.corners[k + 1]};
        fill(triangle, 3, polygon.brush);
      }
    for (int k = 0; k < n; ++k) {
      if (!polygon.outline[k]) continue;
      const DevicePoint &a = polygon.corners[k], &b = polygon.corners[(k + 1) % n];
      WalkLine(width, all, {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y))},
               {static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y))},
               [&](int x, int y, double) { pixels[static_cast<std::size_t>(y) * width + x] = polygon.pen; });
    }
  }
  return pixels;
}

}  // namespace morvanta::render
