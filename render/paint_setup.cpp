#include "render/paint_setup.h"

#include <utility>

namespace morvanta::render {

PaintSetup SetupPaint(const ViewValues& view, const SceneSettings& settings, SceneBounds bounds) {
  for (auto [min, max] : {std::pair{&bounds.minX, &bounds.maxX}, std::pair{&bounds.minY, &bounds.maxY},
                          std::pair{&bounds.minZ, &bounds.maxZ}})
    if (*max == *min) *max += 0.001;
  PaintSetup setup;
  setup.ramp = SetupColorRamp(view.colorScheme);
  setup.source.coloring = view.coloring;
  setup.source.bounds = bounds;
  setup.source.uCount = settings.uRange.count;
  setup.source.vCount = settings.vRange.count;
  setup.source.tCount = settings.tRange.count;
  setup.options.darkUnderside = view.darkUnderside;
  setup.options.gridOff = view.gridOff;
  setup.options.gridOnly = view.gridOnly;
  if (view.gridOnly && settings.backgroundColor == 0) setup.options.gridColor = kGridOnBlack;
  return setup;
}

}  // namespace morvanta::render
