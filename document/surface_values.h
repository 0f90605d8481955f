// Surface files and the controls' values: what a file puts into the
// controls, the file the controls make, and the limits a file keeps to.
#pragma once

#include <string_view>

#include "catalogue/surface_file.h"
#include "render/control_values.h"

namespace morvanta::document {

// The first line of a file the window writes; the reading passes over it.
inline constexpr std::string_view kSurfaceHeader = "[Morvanta";

// The spin edits', lists' and time step's limits, for reading files.
catalogue::SurfaceLimits SurfaceFileLimits();

// The record as choosing an example loads it (its scale to `scale`), then
// the display options and the time step.
void ApplySurface(const catalogue::SurfaceFile& surface, render::ControlValues& values, double& scale);

// What the controls hold, with the drawing scale, as a file.
catalogue::SurfaceFile SurfaceOf(const render::ControlValues& values, double scale);

}  // namespace morvanta::document
