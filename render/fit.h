// The scale at which a surface fills the picture: the projected extent of the
// facets a drawing paints, measured over one or more frames, and the largest
// scale that keeps it inside the picture with a small margin. The model
// origin stays on the drawing centre, as in every drawing; only the scale
// changes.
#pragma once

#include <optional>

#include "render/pixel_view.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

// How far the painted facets reach from the drawing centre in each
// direction, in projected model units (x to the right, z upwards). All four
// are 0 or more; an extent that saw no point is all 0.
struct ProjectedExtent {
  double left = 0, right = 0, down = 0, up = 0;
};

// Widens the extent by the corners of every facet a drawing of the rotated
// and projected mesh paints: the facets around each interior point in front
// of the eye plane. Corners sent out to ValueLimit (behind the eye, or a
// formula's failure value clamped) cannot be brought into any picture and
// are left out.
void ExtendByPaintedFacets(ProjectedExtent& extent, const SurfaceMesh& mesh);

// The margin left free on each side of a fitted picture, in pixels.
int FitMargin(PixelSize image);

// The largest scale at which the extent, drawn about `centre`, stays at least
// FitMargin pixels inside a picture of the given size; nothing when the
// extent is empty or the picture has no room.
std::optional<double> FitScale(const ProjectedExtent& extent, PixelSize image, PixelPoint centre);

}  // namespace morvanta::render
