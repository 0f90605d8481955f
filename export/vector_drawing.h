// A drawing's facets painted onto any paint device, as vector shapes: the
// background as one rectangle, then each facet as a polygon with its fill
// and outline, in paint order; with "Exakte Verdeckung" the pieces of the
// facets split where they cross in their place, and the axes among them.
// Without it the axes go over the facets. The PDF paints it.
#pragma once

#include <QPainter>

#include "render/shown_scene.h"

namespace morvanta::exports {

// One device unit is one pixel of the picture.
void PaintVectorDrawing(QPainter& painter, const render::FacetDrawing& drawing);

}  // namespace morvanta::exports
