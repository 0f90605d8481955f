// A surface model as Wavefront OBJ text: a comment naming the formulas, the
// vertices, one normal per vertex, and the faces as quadrilaterals (or
// triangles where corners were welded).
#pragma once

#include <string>

#include "export/surface_model.h"

namespace morvanta::exports {

std::string ObjOf(const SurfaceModel& model);

}  // namespace morvanta::exports
