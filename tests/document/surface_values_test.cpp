// Surface files to the controls' values and back, and the picture after a
// round trip through the file's text.
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "document/surface_values.h"

namespace morvanta::document {
namespace {

using render::ControlValues;

TEST(SurfaceValues, TheOptionsAndTheTimeStepGoToTheirControls) {
  catalogue::SurfaceFile surface;
  surface.record = catalogue::Example(1);
  surface.gridOff = true;
  surface.blackBackground = true;
  surface.timeStep = 17;
  surface.lighting = true;
  surface.axes = true;
  ControlValues values;
  double scale = 0;
  ApplySurface(surface, values, scale);
  EXPECT_EQ(values.edits[2], "sin(x*y)*sin(t)");
  EXPECT_EQ(scale, surface.record.scale);
  EXPECT_TRUE(values.view.gridOff);
  EXPECT_FALSE(values.view.darkUnderside);
  EXPECT_TRUE(values.blackBackground);
  EXPECT_FALSE(values.view.gridOnly);
  EXPECT_TRUE(values.view.lighting);
  EXPECT_TRUE(values.view.axes);
  EXPECT_FALSE(values.view.exactOcclusion);
  EXPECT_FALSE(values.view.smoothEdges);
  EXPECT_EQ(values.timeIndex, 17);

  surface.record.header = kSurfaceHeader;
  EXPECT_EQ(SurfaceOf(values, scale), surface);
}

// Each slider's range to its own slider, and back: values of their own for
// each, so two swapped sliders or bounds show.
TEST(SurfaceValues, TheSlidersRangesGoToTheirSliders) {
  catalogue::SurfaceFile surface;
  surface.record = catalogue::Example(2);
  surface.record.header = kSurfaceHeader;
  surface.sliders = {{{"-1", "1", 20}, {"0", "2*pi", 30}, {"", "7", 0}}};
  ControlValues values;
  double scale = 0;
  ApplySurface(surface, values, scale);
  EXPECT_EQ(values.sliders[0], (render::SliderRange{"-1", "1", 20}));
  EXPECT_EQ(values.sliders[1], (render::SliderRange{"0", "2*pi", 30}));
  EXPECT_EQ(values.sliders[2], (render::SliderRange{"", "7", 0}));
  EXPECT_EQ(SurfaceOf(values, scale), surface);
}

// Every example saved from the controls and opened again draws the same
// picture, down to the bit; a time step and the display options come along.
TEST(SurfaceValues, EveryExampleDrawsTheSameAfterARoundTrip) {
  const catalogue::SurfaceLimits limits = SurfaceFileLimits();
  for (int n = 1; n <= catalogue::kExampleCount; ++n) {
    SCOPED_TRACE(n);
    Scene saved;
    saved.ApplyRecord(catalogue::Example(n));
    saved.values.timeIndex = n % 20;
    saved.values.view.darkUnderside = n % 2 == 1;
    saved.values.view.gridOff = n % 3 == 1;
    saved.values.blackBackground = n % 4 == 1;
    saved.values.view.lighting = n % 5 == 1;
    saved.values.view.axes = n % 6 == 1;
    saved.values.view.exactOcclusion = n % 10 == 3;
    saved.values.view.smoothEdges = n % 10 == 7;
    saved.ReadAndDraw();
    const std::string text =
        catalogue::FormatSurfaceFile(SurfaceOf(saved.values, saved.renderer.Settings().sizeFactor));

    const catalogue::ParsedSurface opened = catalogue::ParseSurfaceText(text, limits);
    ASSERT_FALSE(opened.error);
    Scene reopened;
    reopened.ApplySurface(opened.surface);
    reopened.ReadAndDraw();
    ASSERT_TRUE(reopened.renderer.Settings().valid);
    EXPECT_EQ(reopened.renderer.Settings().sizeFactor, saved.renderer.Settings().sizeFactor);
    EXPECT_EQ(reopened.renderer.Settings().timeIndex, saved.renderer.Settings().timeIndex);
    EXPECT_TRUE(reopened.renderer.Picture() == saved.renderer.Picture());
  }
}

}  // namespace
}  // namespace morvanta::document
