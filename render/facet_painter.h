// Painting the ordered facets into the off-screen bitmap: the painter's
// algorithm over the depth list, with the colour, underside shade and grid
// options of the window.
#pragma once

#include <QImage>
#include <QPoint>
#include <cmath>
#include <cstdint>
#include <utility>

#include "render/color_ramp.h"
#include "render/depth_list.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

struct FacetOptions {
  bool darkUnderside = false;  // "dunkle Unterseite"
  bool gridOff = false;        // "Gitternetz ausschalten"
  bool gridOnly = false;       // "nur Gitter"
};

// Brush and pen of the canvas. The brush keeps its colour from one facet to
// the next where a facet does not set it; setting a colour makes it solid.
struct CanvasStyle {
  std::uint32_t brushColor = 0;
  bool brushSolid = true;
  std::uint32_t penColor = 0;
};

inline constexpr std::uint32_t kUndersideColor = 0x505050;  // (80, 80, 80)

// b*c - a*d
double Cross2D(double a, double b, double c, double d);

// Sets brush and pen for facet (row, column), whose corners are screen-space
// points of the mesh (x right, z up, before rounding).
void ApplyFacetStyle(const SurfaceMesh& mesh, int row, int column, const ColorRamp& ramp,
                     const ColorSource& source, const FacetOptions& options, CanvasStyle& style);

// The four corners of facet (row, column) in drawing order.
inline constexpr int kFacetCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The facets that share an interior point, in the order they are tried.
inline constexpr int kFacetsAroundPoint[4][2] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}};

// Pixel of a screen-space coordinate: rounded to the nearest integer, ties to even.
inline int PixelOf(double v) { return static_cast<int>(std::nearbyint(v)); }

// Walks the depth list from the deepest node and hands each facet around it
// that is not yet painted to paint(row, column, style, corners), then marks
// it painted: each facet comes once, when its deepest listed interior corner
// comes up. Corner (i, j) lands on pixel (centre.x + round(x),
// centre.y - round(z)). The canvas style carries over from one facet to the
// next, as the canvas's brush does.
template <typename Paint>
void WalkFacets(SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp, const ColorSource& source,
                const FacetOptions& options, std::uint32_t background, QPoint centre, Paint&& paint) {
  CanvasStyle style{background, true, 0};
  for (const DepthNode& node : depthList.Nodes()) {
    for (const auto& [dr, dc] : kFacetsAroundPoint) {
      const int row = node.row + dr, column = node.column + dc;
      MeshPoint& first = mesh.At(row, column);
      if (first.painted) continue;
      ApplyFacetStyle(mesh, row, column, ramp, source, options, style);
      QPoint corners[4];
      for (int k = 0; k < 4; ++k) {
        const MeshPoint& p = mesh.At(row + kFacetCorners[k][0], column + kFacetCorners[k][1]);
        corners[k] = QPoint(centre.x() + PixelOf(p.x), centre.y() - PixelOf(p.z));
      }
      paint(row, column, std::as_const(style), std::as_const(corners));
      first.painted = true;
    }
  }
}

// Fills the bitmap with the background, then paints the facets in the order
// of WalkFacets. Returns the part of the bitmap the facets cover; the rest is
// background.
QRect PaintScene(QImage& bitmap, SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp,
                const ColorSource& source, const FacetOptions& options, std::uint32_t background,
                QPoint centre);

}  // namespace morvanta::render
