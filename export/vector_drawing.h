// A drawing painted onto any paint device as vector shapes: the background
// as one rectangle, then the paths of vector_shapes.h in paint order. The
// PDF paints it.
#pragma once

#include <QPainter>

#include "render/shown_scene.h"

namespace morvanta::exports {

// One device unit is one pixel of the picture.
void PaintVectorDrawing(QPainter& painter, const render::FacetDrawing& drawing);

}  // namespace morvanta::exports
