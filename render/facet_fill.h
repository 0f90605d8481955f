// The pixels of one facet's fill, as the canvas of the window's toolkit
// filled them: a facet whose corners lie near the bitmap goes in whole,
// shifted by half a pixel so the fill meets its outline; one that reaches
// far beyond is clipped first; and either takes the toolkit's path for
// axis-parallel rectangles when it is one.
#pragma once

#include "render/pixel_view.h"
#include "render/span_raster.h"

namespace morvanta::render {

// Beyond this margin around the bitmap a polygon is clipped before it is
// filled; the edges the clip adds then lie outside the picture.
inline constexpr int kClipMargin = 4;

PolygonSpans FacetSpans(const PixelPoint (&corners)[4], int width, int height);

}  // namespace morvanta::render
