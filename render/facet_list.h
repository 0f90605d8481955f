// The facets of a drawing in the order the painter's algorithm paints them,
// each with the pixels of its corners and its colours: what every painter
// (the plain one, the one with exact occlusion, the smooth one) draws from.
#pragma once

#include <cstdint>
#include <vector>

#include "render/color_ramp.h"
#include "render/depth_list.h"
#include "render/pixel_view.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

class HeadLight;

struct FacetOptions {
  bool darkUnderside = false;   // "dunkle Unterseite"
  bool gridOff = false;         // "Gitternetz ausschalten"
  bool gridOnly = false;        // "nur Gitter"
  std::uint32_t gridColor = 0;  // of the grid lines (packed), black but where that would not show
};

// The grid lines of "nur Gitter" on a black background, which black lines
// would leave an empty picture.
inline constexpr std::uint32_t kGridOnBlack = 0xFFFFFF;

struct PaintedFacet {
  int row = 0, column = 0;
  PixelPoint corners[4];             // in facet order: (r, c), (r+1, c), (r+1, c+1), (r, c+1)
  std::uint32_t brush = 0, pen = 0;  // pixels (0xFFRRGGBB)
  bool filled = true;                // false: the outline alone ("nur Gitter")
  int top = 0, bottom = 0;           // the rows of its highest and lowest corner
  // Bit k: edge k (corner k to corner k + 1) is drawn. An edge that a facet
  // painted later shares is left to that one: its line covers the same
  // pixels later in any case.
  unsigned edges = 0xF;
  // The place in the list of the facet that shares edge k, or -1.
  int across[4] = {-1, -1, -1, -1};
};

// The facet that shares edge k of facet (row, column), as (row, column) offsets.
inline constexpr int kNeighbours[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// The four corners of facet (row, column) in drawing order.
inline constexpr int kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Walks the depth list from the deepest node and lists each not yet painted
// facet around it, setting `painted` on its first corner, so each facet is
// listed once, when its deepest listed interior corner comes up. Corner
// (i, j) lands on pixel (centre.x + round(x), centre.y - round(z)). With a
// light, each facet's colours are shaded by it. Returns the part of a
// width x height bitmap the facets' corners span.
PixelRect ListFacets(SurfaceMesh& mesh, const DepthList& depthList, const ColorRamp& ramp, const ColorSource& source,
                     const FacetOptions& options, std::uint32_t background, PixelPoint centre, int width, int height,
                     const HeadLight* light, std::vector<PaintedFacet>& facets);

}  // namespace morvanta::render
