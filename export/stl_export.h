// A surface model as binary STL: every face as triangles with their facet
// normals, in single precision.
#pragma once

#include <string>

#include "export/surface_model.h"

namespace morvanta::exports {

std::string StlOf(const SurfaceModel& model);

}  // namespace morvanta::exports
