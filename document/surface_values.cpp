/*
 * Carries the state of the controls into a surface file and back, and gathers the limits for
 * reading such files from the controls' own. ApplySurface and SurfaceOf mirror each other field by
 * field, so an option added to one has to be added to the other or it is lost between saving and
 * loading. The drawing scale travels as a separate argument, because ControlValues does not hold
 * it.
 */
#include "document/surface_values.h"

#include "document/apply_record.h"

namespace morvanta::document {

using render::ControlValues;
using render::SpinEditLimits;
using render::SpinLimits;

namespace {

catalogue::SurfaceLimits::Range RangeOf(SpinLimits limits) { return {limits.low, limits.high}; }

}  // namespace

catalogue::SurfaceLimits SurfaceFileLimits() {
  catalogue::SurfaceLimits limits;
  // SpinEditLimits numbers the spin edits from 1, while values.spins is indexed from 0: number 4
  // is the X angle, kept in spins[3]. Its limits serve as the file's one range for angles.
  limits.uCount = RangeOf(SpinEditLimits(1));
  limits.vCount = RangeOf(SpinEditLimits(2));
  limits.tCount = RangeOf(SpinEditLimits(3));
  limits.angle = RangeOf(SpinEditLimits(4));
  limits.period = RangeOf(render::kSpeedLimits);
  limits.projectionItems = render::kProjectionItems;
  limits.coloringItems = render::kColoringItems;
  limits.schemeItems = render::kSchemeItems;
  // The animation steps up to the largest t count.
  limits.lastTimeStep = static_cast<int>(SpinEditLimits(3).high);
  limits.mostSliderSteps = render::kMostSliderSteps;
  return limits;
}

void ApplySurface(const catalogue::SurfaceFile& surface, ControlValues& values, double& scale) {
  // The record has to go first: ApplyRecord starts the sliders from the record's values, so the
  // file's own slider ranges, written below, would be lost if the order were turned round. It also
  // leaves the time index alone, which is why that is set here.
  ApplyRecord(surface.record, values, scale);
  values.view.gridOff = surface.gridOff;
  values.view.darkUnderside = surface.darkUnderside;
  values.blackBackground = surface.blackBackground;
  values.view.gridOnly = surface.gridOnly;
  values.view.exactOcclusion = surface.exactOcclusion;
  values.view.lighting = surface.lighting;
  values.view.smoothEdges = surface.smoothEdges;
  values.view.axes = surface.axes;
  values.timeIndex = surface.timeStep;
  for (std::size_t k = 0; k < catalogue::kSliders; ++k) {
    const catalogue::SliderKeys& keys = surface.sliders[k];
    values.sliders[k] = {keys.from, keys.to, keys.steps};
  }
}

catalogue::SurfaceFile SurfaceOf(const ControlValues& values, double scale) {
  catalogue::SurfaceFile surface;
  catalogue::ExampleRecord& record = surface.record;
  record.header = kSurfaceHeader;
  record.formulaX = values.edits[0];
  record.formulaY = values.edits[1];
  record.formulaZ = values.edits[2];
  record.p = values.edits[3];
  record.q = values.edits[4];
  record.r = values.edits[5];
  // The ranges hold the three lower bounds first and then the three upper ones, so u runs from
  // ranges[0] to ranges[3], not to ranges[1]. The spins are grouped likewise: three counts, then
  // three angles.
  record.uFrom = values.ranges[0];
  record.vFrom = values.ranges[1];
  record.tFrom = values.ranges[2];
  record.uTo = values.ranges[3];
  record.vTo = values.ranges[4];
  record.tTo = values.ranges[5];
  record.uCount = values.spins[0];
  record.vCount = values.spins[1];
  record.tCount = values.spins[2];
  record.angleX = values.spins[3];
  record.angleY = values.spins[4];
  record.angleZ = values.spins[5];
  record.projection = values.view.projection;
  record.scale = scale;
  record.period = values.speed;
  record.coloring = values.view.coloring;
  record.scheme = values.view.colorScheme;
  surface.gridOff = values.view.gridOff;
  surface.darkUnderside = values.view.darkUnderside;
  surface.blackBackground = values.blackBackground;
  surface.gridOnly = values.view.gridOnly;
  surface.exactOcclusion = values.view.exactOcclusion;
  surface.lighting = values.view.lighting;
  surface.smoothEdges = values.view.smoothEdges;
  surface.axes = values.view.axes;
  surface.timeStep = values.timeIndex;
  for (std::size_t k = 0; k < catalogue::kSliders; ++k) {
    const render::SliderRange& range = values.sliders[k];
    surface.sliders[k] = {range.from, range.to, range.steps};
  }
  return surface;
}

}  // namespace morvanta::document
