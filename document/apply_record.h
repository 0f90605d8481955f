// An example record put into the controls' values, as choosing it in
// "Beispiele" loads it into the window.
#pragma once

#include "catalogue/record.h"
#include "render/control_values.h"

namespace morvanta::document {

// The record's texts go to the fields as they stand, its numbers to the spin
// edits and lists within their limits, its scale to `scale`, the drawing
// scale the window keeps beside the controls. The time index is left as it
// is. A record holds no slider ranges: the sliders start from its values.
void ApplyRecord(const catalogue::ExampleRecord& record, render::ControlValues& values, double& scale);

}  // namespace morvanta::document
