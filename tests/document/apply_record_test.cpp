// A record goes into the controls as the window's controls take it: spin
// values within their limits, list items within their lists.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "render/geometry.h"

namespace morvanta::document {
namespace {

using render::ControlValues;
using render::kNoItem;

// Takes example records from the catalogue through ApplyRecord and looks at what arrives in
// ControlValues and in the separate scale. One test uses a record whose numbers fit the controls,
// the other overwrites its fields with numbers outside them and applies the record twice to the
// same values.
TEST(ApplyRecord, FillsEveryControlFromItsField) {
  ControlValues values;
  double scale = 0;
  ApplyRecord(catalogue::Example(18), values, scale);  // "Fliegende Fläche (18)"
  EXPECT_EQ(values.edits[0], "u*cos(u*v)*sin(t)+cos(t)*v*sin(u)");
  EXPECT_EQ(values.edits[2], "sin(u)+v");
  EXPECT_EQ(values.ranges[0], "-1,3");
  EXPECT_EQ(values.ranges[3], "1,4");
  EXPECT_EQ(values.spins[2], 99);
  EXPECT_EQ(values.spins[3], 73);
  EXPECT_EQ(values.spins[4], 123);
  EXPECT_EQ(values.spins[5], 65);
  EXPECT_EQ(values.view.projection, render::kCentral);
  EXPECT_EQ(values.view.coloring, render::kByU);
  EXPECT_EQ(values.view.colorScheme, 0);
  EXPECT_EQ(scale, catalogue::Example(18).scale);
  EXPECT_EQ(values.timeIndex, 0);
}

TEST(ApplyRecord, KeepsNumbersWithinTheControlsLimits) {
  catalogue::ExampleRecord record = catalogue::Example(2);
  record.uCount = 0;
  record.vCount = 61;
  record.tCount = 1000;
  record.angleX = -1;
  record.angleY = 360.5;
  record.period = 0;
  record.projection = 3;
  record.coloring = -1;
  record.scheme = 9;
  ControlValues values;
  double scale = 0;
  ApplyRecord(record, values, scale);
  // Counts 0, 61 and 1000 end at 1, 60 and 100, angles -1 and 360.5 at 0 and 360; angleZ was not
  // touched and passes through.
  EXPECT_EQ(values.spins, (std::array<double, 6>{1, 60, 100, 0, 360, record.angleZ}));
  EXPECT_EQ(values.speed, 1);
  // A list index out of range becomes kNoItem and is not clamped: scheme 9 does not turn into 8.
  EXPECT_EQ(values.view.projection, kNoItem);
  EXPECT_EQ(values.view.coloring, kNoItem);
  EXPECT_EQ(values.view.colorScheme, kNoItem);

  // The upper ends: 5000 stops at 1000, and 8 is still a scheme. The second call must also replace
  // the kNoItem left by the first.
  record.period = 5000;
  record.scheme = 8;
  ApplyRecord(record, values, scale);
  EXPECT_EQ(values.speed, 1000);
  EXPECT_EQ(values.view.colorScheme, 8);
}

}  // namespace
}  // namespace morvanta::document
