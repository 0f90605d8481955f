// A surface model as binary PLY: the vertices in single precision and the
// faces with their drawn colours, a comment naming the formulas.
#pragma once

#include <string>

#include "export/surface_model.h"

namespace morvanta::exports {

std::string PlyOf(const SurfaceModel& model);

}  // namespace morvanta::exports
