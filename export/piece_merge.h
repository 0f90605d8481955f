// The pieces of one facet that follow each other in paint order, joined
// where they meet along a cut or the diagonal: fewer and larger polygons
// that cover the same, with the same grid lines. Two pieces that share a
// cut share its corners exactly, as the splitting made them once.
//
// Standard library only.
#pragma once

#include <span>
#include <vector>

#include "render/vector_split.h"

namespace morvanta::exports {

// The pieces, all of one facet, joined where one's edge that is no grid
// line runs back along another's; their colours stay.
std::vector<render::PicturePolygon> JoinAlongCuts(std::span<const render::PicturePolygon> pieces);

}  // namespace morvanta::exports
