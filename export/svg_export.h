// A drawing as an SVG document of the picture's size in pixels, one unit a
// pixel: the background, then a path for each facet or piece in paint
// order, then the axes where they are not among the pieces.
#pragma once

#include <string>
#include <string_view>

#include "render/shown_scene.h"

namespace morvanta::exports {

// The title names the surface.
std::string SvgOf(const render::FacetDrawing& drawing, std::string_view title = {});

}  // namespace morvanta::exports
