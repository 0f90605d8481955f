// What the view options and the settings read make of the painting: the
// colour ramp, what the colour follows, the grid options and the colour of
// the grid lines.
#pragma once

#include "render/color_ramp.h"
#include "render/control_values.h"
#include "render/facet_painter.h"
#include "render/geometry.h"
#include "render/scene_settings.h"

namespace morvanta::render {

struct PaintSetup {
  ColorRamp ramp;
  ColorSource source;
  FacetOptions options;
};

// A range of the bounds that is all 0 is widened, so the colour share never
// divides by 0.
PaintSetup SetupPaint(const ViewValues& view, const SceneSettings& settings, SceneBounds bounds);

}  // namespace morvanta::render
