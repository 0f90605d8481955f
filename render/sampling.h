// The first render stage: the surface formulas evaluated over the grid.
#pragma once

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/stop_request.h"
#include "render/scene_settings.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

// Fills the mesh: u in the outer loop, v in the inner, and within a point x,
// then y (which may use x), then z (which may use both). `current` holds the
// values the formula tokens read; its x and y keep the last point's values
// between points and between drawings. Gives up between points, or blocks
// of points, once `stop` is requested, and returns false: the mesh, the
// ranges' current values and `current` then hold a part of the walk.
bool SampleSurface(SceneSettings& settings, const formula::FormulaCompiler& formulas,
                   formula::FormulaVariables& current, SurfaceMesh& mesh, const formula::StopRequest& stop = {});

}  // namespace morvanta::render
