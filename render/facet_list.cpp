#include "render/facet_list.h"

#include <algorithm>
#include <cmath>

#include "render/facet_painter.h"
#include "render/lighting.h"

namespace morvanta::render {

namespace {

// The facets that share an interior point, in the order they are tried.
constexpr int kFacetsAroundPoint[4][2] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}};

// Pixel of a screen-space coordinate: rounded to the nearest integer, ties to even.
int Pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

PixelRect ListFacets(SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp, const ColorSource& source,
                     const FacetOptions& options, std::uint32_t background, PixelPoint centre, int width, int height,
                     const HeadLight* light, std::vector<PaintedFacet>& facets) {
  facets.clear();
  // The brush keeps its colour from one facet to the next where a facet does
  // not set it; the light shades what each facet shows, not what it passes on.
  CanvasStyle style{background, true, 0};
  PixelRect covered{width, height, -1, -1};
  for (const DepthNode& node : depthList.Nodes()) {
    for (const auto& [dr, dc] : kFacetsAroundPoint) {
      const int row = node.row + dr, column = node.column + dc;
      MeshPoint& first = mesh.At(row, column);
      if (first.painted) continue;
      ApplyFacetStyle(mesh, row, column, ramp, source, options, style);
      PaintedFacet facet;
      facet.row = row;
      facet.column = column;
      facet.filled = style.brushSolid;
      std::uint32_t brush = style.brushColor, pen = style.penColor;
      if (light) {
        const double shade = light->Shade(row, column);
        brush = ShadeColor(brush, shade);
        if (options.gridOff) pen = brush;
      }
      facet.brush = PixelOf(brush);
      facet.pen = PixelOf(pen);
      facet.top = height;
      facet.bottom = -1;
      for (int k = 0; k < 4; ++k) {
        const MeshPoint& p = mesh.At(row + kCorners[k][0], column + kCorners[k][1]);
        const PixelPoint corner{centre.x + Pixel(p.x), centre.y - Pixel(p.z)};
        facet.corners[k] = corner;
        covered.left = std::min(covered.left, corner.x);
        covered.right = std::max(covered.right, corner.x);
        facet.top = std::min(facet.top, corner.y);
        facet.bottom = std::max(facet.bottom, corner.y);
      }
      covered.top = std::min(covered.top, facet.top);
      covered.bottom = std::max(covered.bottom, facet.bottom);
      facets.push_back(facet);
      first.painted = true;
    }
  }
  // Where each facet stands in the list, to find its neighbours and the later of two.
  std::vector<int> place(static_cast<std::size_t>(mesh.Rows()) * static_cast<std::size_t>(mesh.Columns()), -1);
  const auto at = [&](int row, int column) -> int& {
    return place[static_cast<std::size_t>(row) * static_cast<std::size_t>(mesh.Columns()) + column];
  };
  for (std::size_t i = 0; i < facets.size(); ++i) at(facets[i].row, facets[i].column) = static_cast<int>(i);
  for (std::size_t i = 0; i < facets.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      const int row = facets[i].row + kNeighbours[k][0], column = facets[i].column + kNeighbours[k][1];
      if (row < 0 || column < 0 || row >= mesh.Rows() - 1 || column >= mesh.Columns() - 1) continue;
      facets[i].across[k] = at(row, column);
      if (at(row, column) > static_cast<int>(i)) facets[i].edges &= ~(1u << k);
    }
  return covered;
}

}  // namespace morvanta::render
