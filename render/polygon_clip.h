// Clipping of facet polygons to a rectangle, so that vertices far outside the
// image (sent to the coordinate limit by the central projection, or by a huge
// zoom) never reach the rasteriser, whose fixed-point coordinates they would
// overflow.
#pragma once

#include "render/span_raster.h"

namespace morvanta::render {

struct ClipRectangle {
  double left, top, right, bottom;
};

// Sutherland-Hodgman against each edge of a rectangle, for a quadrilateral
// (or a polygon of fewer points); writes the clipped polygon to `out` (room
// for PolygonSpans::kMaxPoints points) and returns its number of points. For a point
// inside the rectangle the winding of the result equals that of the polygon,
// so the fill inside is exact under either fill rule; the edges the clip
// adds lie on the rectangle's border.
int ClipPolygon(const DevicePoint* points, int count, const ClipRectangle& rectangle, DevicePoint* out);

}  // namespace morvanta::render
