// What a drawing shows, as exports take it: the surface as sampled, in model
// units, and the facets in the order they were painted, with their colours
// and corners in pixels. A painter other than the picture's (a vector
// drawing) draws the facets in this order and gets the same picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/depth_list.h"
#include "render/depth_painter.h"
#include "render/facet_list.h"
#include "render/pixel_view.h"
#include "render/surface_mesh.h"
#include "render/vector_split.h"

namespace morvanta::render {

class HeadLight;
struct PaintSetup;

struct DrawnFacet {
  int row, column;                    // the facet's first corner in the grid
  std::array<PixelPoint, 4> corners;  // pixels of the picture, in facet order
  bool filled;                        // false with "nur Gitter": the outline alone
  std::uint32_t fill;                 // packed colours, red in the low byte
  std::uint32_t outline;
  std::array<DevicePoint, 4> places{};  // the corners before rounding
};

struct FacetDrawing {
  PixelSize size;                  // the picture's
  std::uint32_t background;        // packed; it fills the whole picture
  std::vector<DrawnFacet> facets;  // in paint order, far to near
  // "Exakte Verdeckung": the facets split where they cross, painted in place
  // of the facets.
  bool split = false;
  std::vector<PicturePolygon> pieces{};  // with the lines among them
  std::vector<SceneLine> lines{};        // "Achsen", over the facets where they are not split
  bool smooth = false;                   // "Kanten glätten"
};

struct ShownScene {
  SurfaceMesh model;  // x, y, z of every grid point as sampled
  FacetDrawing drawing;
  // The fill colour of every facet of the grid, row by row (uCount x vCount):
  // as painted, or for a facet the drawing leaves out, as it would be.
  std::vector<std::uint32_t> facetColors;
};

// A facet of the painters' list as a drawing holds it.
DrawnFacet DrawnOf(const PaintedFacet& facet);

// The painters' facets as a drawing of the given size holds them.
FacetDrawing DrawingOf(const std::vector<PaintedFacet>& facets, PixelSize size, std::uint32_t background);

// The fill colour of every facet, taken from the drawing where it has the
// facet.
std::vector<std::uint32_t> FacetColors(const SurfaceMesh& mesh, const FacetDrawing& drawing, const PaintSetup& setup,
                                       std::uint32_t background, const HeadLight* light);

}  // namespace morvanta::render
