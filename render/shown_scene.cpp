#include "render/shown_scene.h"

#include "render/lighting.h"
#include "render/paint_setup.h"

namespace morvanta::render {

DrawnFacet DrawnOf(const PaintedFacet& facet) {
  DrawnFacet drawn{facet.row, facet.column, {}, facet.filled, PackedOf(facet.brush), PackedOf(facet.pen)};
  for (int k = 0; k < 4; ++k) drawn.corners[static_cast<std::size_t>(k)] = {facet.corners[k].x, facet.corners[k].y};
  return drawn;
}

FacetDrawing DrawingOf(const std::vector<PaintedFacet>& facets, PixelSize size, std::uint32_t background) {
  FacetDrawing drawing{size, background, {}, false, {}, {}, false};
  drawing.facets.reserve(facets.size());
  for (const PaintedFacet& facet : facets) drawing.facets.push_back(DrawnOf(facet));
  return drawing;
}

std::vector<std::uint32_t> FacetColors(const SurfaceMesh& mesh, const FacetDrawing& drawing, const PaintSetup& setup,
                                       std::uint32_t background, const HeadLight* light) {
  const int columns = mesh.Columns() - 1;
  std::vector<std::uint32_t> colors(static_cast<std::size_t>(mesh.Rows() - 1) * columns);
  std::vector<bool> drawn(colors.size());
  for (const DrawnFacet& facet : drawing.facets) {
    const std::size_t k = static_cast<std::size_t>(facet.row) * columns + facet.column;
    colors[k] = facet.fill;
    drawn[k] = true;
  }
  for (std::size_t k = 0; k < colors.size(); ++k) {
    if (drawn[k]) continue;
    const int row = static_cast<int>(k / columns), column = static_cast<int>(k % columns);
    CanvasStyle style{background, true, 0};
    ApplyFacetStyle(mesh, row, column, setup.ramp, setup.source, setup.options, style);
    colors[k] = light ? ShadeColor(style.brushColor, light->Shade(row, column)) : style.brushColor;
  }
  return colors;
}

}  // namespace morvanta::render
