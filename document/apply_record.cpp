/*
 * Copies an example's record into the control values and the scale, replacing formulas, constants,
 * ranges, spins, speed and view choices.
 */
#include "document/apply_record.h"

namespace morvanta::document {

using render::ControlValues;
using render::ListItem;

void ApplyRecord(const catalogue::ExampleRecord& record, ControlValues& values, double& scale) {
  values.edits = {record.formulaX, record.formulaY, record.formulaZ, record.p, record.q, record.r};
  // The three starts come before the three ends, unlike the from-to pairs of NumericField.
  values.ranges = {record.uFrom, record.vFrom, record.tFrom, record.uTo, record.vTo, record.tTo};
  const double spins[] = {record.uCount, record.vCount, record.tCount, record.angleX, record.angleY, record.angleZ};
  // SetSpin counts from 1, the array from 0.
  for (int n = 1; n <= 6; ++n) values.SetSpin(n, spins[n - 1]);
  values.view.projection = ListItem(record.projection, render::kProjectionItems);
  scale = record.scale;
  values.SetSpeed(record.period);
  values.view.coloring = ListItem(record.coloring, render::kColoringItems);
  values.view.colorScheme = ListItem(record.scheme, render::kSchemeItems);
  values.sliders = {};
}

}  // namespace morvanta::document
