// Where a piece's grid lines end at a cut, a stroke would reach past the cut
// onto what lies in front there. Such a piece is drawn instead as itself in
// the grid lines' colour with its inset over it in its own: the part farther
// than half a pixel from each of its edges that are grid lines. A grid line
// is then the two halves its two facets keep inside themselves, and it ends
// exactly where its facet passes behind another.
//
// Standard library only.
#pragma once

#include <vector>

#include "render/vector_split.h"

namespace morvanta::exports {

// The convex piece less a band of `width` along each outlined edge; empty
// when nothing is left.
std::vector<render::DevicePoint> Inset(const render::PicturePolygon& piece, double width);

}  // namespace morvanta::exports
