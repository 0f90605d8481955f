// A surface made a solid a printer can take: two sheets, each half the
// thickness away from the surface along its normals, one to either side,
// joined along the surface's border by side walls. A closed surface gives a
// hollow solid, its inner sheet facing into the hollow.
//
// The sheets follow the surface across a seam that meets itself reversed
// (a Möbius band's): there the sheet on one side goes on as the sheet on the
// other, so a one-sided surface becomes one closed solid too. Every face of
// the result winds counterclockwise seen from outside the material.
//
// Standard library only.
#pragma once

#include "export/surface_model.h"

namespace morvanta::exports {

// `thickness` is in model units, above 0. An edge of exactly two faces
// joins them; any other edge (on the border, or of more than two faces)
// gets a wall on each of its faces.
SurfaceModel SolidShell(const SurfaceModel& surface, double thickness);

}  // namespace morvanta::exports
