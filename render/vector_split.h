// "Exakte Verdeckung" for a vector picture: the painted facets split where
// they cross, so that painting the pieces one over the other in their order
// leaves what the depth painter shows. A BSP tree over the facets'
// triangles, in the space of the picture and the depth key, where every
// projection looks straight along the key (planes stay planes, as the key
// goes linearly across the picture of a plane): each node's plane is the
// plane of the first triangle given to it, the triangles on the far side of
// it go first, those in it next, the near side last.
//
// Standard library only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/depth_painter.h"
#include "render/facet_parts.h"
#include "render/span_raster.h"

namespace morvanta::render {

// A convex piece of a facet, in paint order, or a piece of a line beside the
// facets (an axis): two corners, its one edge outlined, not filled.
struct PicturePolygon {
  std::vector<DevicePoint> corners;  // pixel positions, not rounded
  // For the edge from corner k to corner k + 1: whether it is part of a
  // grid line (one of the facet's sides, not a diagonal or a cut).
  std::vector<bool> outline;
  std::uint32_t brush = 0, pen = 0;  // pixels (0xFFRRGGBB)
  bool filled = true;
  int facet = -1;  // the facet's place in the painter's order; -1 for a line
  // For each edge: whether it lies on a side of the facet that no other
  // facet shares, the surface's border.
  std::vector<bool> border{};
};

// The facets (in the painter's order) as pieces that do not cross, each
// with the colours of its facet, and the lines cut where they pass through a
// facet, among them in their place, so the facets in front hide them. A
// facet that has no plane (its corners on one line in space) covers nothing
// and leaves no piece.
std::vector<PicturePolygon> SplitCrossingFacets(const std::vector<PaintedFacet>& facets, const DepthScene& scene,
                                                const std::vector<SceneLine>& lines = {});

}  // namespace morvanta::render
