// "Achsen": the x, y and z axes through the origin as arrows labelled x, y
// and z, turned and projected as the surface is, for the painters to draw
// beside the facets: hidden behind the surface where occlusion is exact,
// over it otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "render/depth_painter.h"
#include "render/geometry.h"
#include "render/scene_settings.h"

namespace morvanta::render {

// Each axis runs from -L to L, L a fifth beyond the coordinate farthest from
// the origin that the surface reaches, with an arrow head at L and its
// letter beyond; head and letter keep their size in pixels. An axis that
// reaches behind the eye of the central projection is cut off before it.
// The colours (x red, y green, z blue) are dark on a white background and
// light on a black one.
std::vector<SceneLine> AxisLines(const SceneBounds& bounds, const SceneSettings& settings, int projection,
                                 PixelPoint centre);

}  // namespace morvanta::render
