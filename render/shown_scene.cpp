#include "render/shown_scene.h"

#include "render/paint_setup.h"

namespace morvanta::render {

FacetDrawing ListFacets(SurfaceMesh& mesh, const DepthList& depthList, const PaintSetup& setup,
                        std::uint32_t background, QPoint centre, QSize size) {
  FacetDrawing drawing{size, background, {}};
  WalkFacets(mesh, depthList, setup.ramp, setup.source, setup.options, background, centre,
             [&drawing](int row, int column, const CanvasStyle& style, const QPoint(&corners)[4]) {
               drawing.facets.push_back({row, column, {corners[0], corners[1], corners[2], corners[3]},
                                         style.brushSolid, style.brushColor, style.penColor});
             });
  return drawing;
}

std::vector<std::uint32_t> FacetColors(const SurfaceMesh& mesh, const FacetDrawing& drawing,
                                       const PaintSetup& setup, std::uint32_t background) {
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
    CanvasStyle style{background, true, 0};
    ApplyFacetStyle(mesh, static_cast<int>(k / columns), static_cast<int>(k % columns), setup.ramp, setup.source,
                    setup.options, style);
    colors[k] = style.brushColor;
  }
  return colors;
}

}  // namespace morvanta::render
