// The sampled grid as data for spreadsheets and notebooks: one row per grid
// point with its u and v, its x, y and z in model units as sampled, and
// whether it is painted (a corner of a facet the drawing shows).
#pragma once

#include <string>

#include "render/scene_settings.h"
#include "render/shown_scene.h"

namespace morvanta::exports {

// A header line "u,v,x,y,z,painted", then a line per point, row by row
// (u outer), numbers to 17 digits, painted 1 or 0.
std::string GridPointsCsv(const render::ShownScene& shown, const render::SceneSettings& settings);

// An array of objects {"u", "v", "x", "y", "z", "painted"} in the same
// order; a value that is not finite is null.
std::string GridPointsJson(const render::ShownScene& shown, const render::SceneSettings& settings);

}  // namespace morvanta::exports
