#include <cmath>

#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using RenderPipeline = RenderFixture;

TEST_F(RenderPipeline, DrawingAreaFollowsThePanel) {
  scene.ResizeDrawingPanel({1018, 527});
  EXPECT_EQ(renderer.ImageRect(), (PixelRect{0, 0, 1019, 527}));
  EXPECT_EQ(renderer.ImageSize(), (PixelSize{1017, 526}));
  EXPECT_EQ(scene.imageGeometry.left, 1);
  EXPECT_EQ(scene.imageGeometry.Width(), 1017);
  EXPECT_TRUE(renderer.Picture().IsNull());

  // A point at the origin lands on the drawing centre ((W + 2) / 2, (H + 1) / 2).
  SetFormulas("u", "v", "0");
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.spins[0] = values.spins[1] = 2;
  values.view.projection = kOrthogonal;
  scene.ResizeDrawingPanel({301, 150});
  scene.ReadAndDraw();
  ASSERT_EQ(renderer.Picture().Size(), (PixelSize{300, 149}));
  EXPECT_NE(PixelAt(151, 75), Rgb32(255, 255, 255));
  EXPECT_EQ(PixelAt(151 + 51, 75), Rgb32(255, 255, 255));
  EXPECT_NE(PixelAt(151 + 49, 75), Rgb32(255, 255, 255));
}

TEST_F(RenderPipeline, SamplesRowsAlongUAndEvaluatesXThenYThenZ) {
  SetFormulas("u", "x+v", "x*y");
  values.ranges = {"1", "10", "0", "2", "20", "1"};
  values.spins[0] = 4;
  values.spins[1] = 2;
  values.view.projection = kOrthogonal;
  scene.ReadAndDraw();
  // After a drawing the mesh holds screen coordinates; depth y is unscaled.
  const SurfaceMesh& mesh = renderer.Mesh();
  ASSERT_EQ(mesh.Rows(), 5);
  ASSERT_EQ(mesh.Columns(), 3);
  EXPECT_EQ(mesh.At(0, 0).x, 50 * 1.0);
  EXPECT_EQ(mesh.At(4, 0).x, 50 * 2.0);
  EXPECT_EQ(mesh.At(4, 2).y, 2.0 + 20);
  EXPECT_EQ(mesh.At(2, 1).z, 50 * 1.5 * (1.5 + 15));
}

// A strip folded back over itself, seen face on: rows 0 and 3 cover the
// same place, and so do rows 1 and 2. The depth is u, so the row of smaller
// u is nearer and must show where they overlap, in its colour by u.
TEST_F(RenderPipeline, TheNearerOfTwoOverlappingFacetsShows) {
  SetFormulas("v", "u", "abs(u-2)/4");
  values.ranges = {"0", "-1", "0", "4", "1", "1"};
  values.spins[0] = 4;
  values.spins[1] = 2;
  values.view.projection = kOrthogonal;
  values.view.coloring = kByU;
  values.view.colorScheme = 0;  // "Rot-Gelb": green grows with the row, 0, 64, 128, 191
  scene.ReadAndDraw();
  struct Case {
    const char* overlap;
    int x, y;  // between the grid lines, half a facet right of the centre
    std::uint32_t shown;
  };
  const Case kCases[] = {
      {"rows 0 and 3", 125, 31, Rgb32(255, 0, 0)},
      {"rows 1 and 2", 125, 44, Rgb32(255, 64, 0)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.overlap);
    EXPECT_EQ(PixelAt(c.x, c.y), c.shown);
  }
}

TEST_F(RenderPipeline, TimeFollowsTheIndexOnlyWhenUsed) {
  values.ranges = {"0", "0", "10", "1", "1", "20"};
  values.spins[2] = 10;
  values.timeIndex = 3;
  values.view.projection = kOrthogonal;
  SetFormulas("u", "v", "t");
  scene.ReadAndDraw();
  EXPECT_EQ(renderer.Settings().tRange.current, 13);
  EXPECT_EQ(renderer.Mesh().At(0, 0).z, 50 * 13.0);
  SetFormulas("u", "v", "0");
  scene.ReadAndDraw();
  EXPECT_EQ(renderer.Settings().tRange.current, 10);
}

TEST_F(RenderPipeline, NothingDrawsWhileInvalidOrBusy) {
  SetFormulas("cos(u)", "sin(u)", "v");
  scene.ReadAndDraw();
  const PixelBuffer first = renderer.Picture();
  ASSERT_FALSE(first.IsNull());

  SetFormulas("cos(u)", "sin(u)", "v+");
  scene.ReadAndDraw();
  EXPECT_FALSE(renderer.Settings().valid);
  scene.RenderScene();
  EXPECT_EQ(renderer.Picture(), first);

  SetFormulas("2*cos(u)", "sin(u)", "v");
  scene.ReadSceneSettings();
  RendererProbe::SetBusy(renderer, true);
  scene.RenderScene();
  EXPECT_EQ(renderer.Picture(), first);
  RendererProbe::SetBusy(renderer, false);
  scene.RenderScene();
  EXPECT_NE(renderer.Picture(), first);
  EXPECT_FALSE(RendererProbe::Busy(renderer));
}

TEST_F(RenderPipeline, ACountOfOneDrawsTheBackgroundAlone) {
  SetFormulas("u", "0", "v");
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.spins[0] = 1;
  scene.ReadAndDraw();
  EXPECT_EQ(renderer.Mesh().Rows(), 2);
  for (int y = 0; y < renderer.Picture().Height(); y += 5)
    for (int x = 0; x < renderer.Picture().Width(); x += 5) ASSERT_EQ(PixelAt(x, y), Rgb32(255, 255, 255));
}

TEST_F(RenderPipeline, TimeStepsWrapAfterTheLastStep) {
  SetFormulas("u", "v", "t");
  values.spins[2] = 2;
  scene.ReadAndDraw();
  const int kExpected[] = {1, 2, 0, 1};
  for (int expected : kExpected) {
    scene.AdvanceTime();
    EXPECT_EQ(renderer.Settings().timeIndex, expected);
    EXPECT_EQ(values.timeIndex, expected);
  }
}

// A surface that reaches behind the eye of the central projection paints
// without stray pixels from the far corners.
TEST_F(RenderPipeline, SurfaceThroughTheEyePlane) {
  SetFormulas("u", "60*v", "sin(u)");
  values.ranges = {"-2", "-1", "0", "2", "1", "1"};
  values.spins[0] = values.spins[1] = 10;
  scene.ReadAndDraw();
  ASSERT_TRUE(renderer.Settings().valid);
  EXPECT_EQ(PixelAt(0, 0), Rgb32(255, 255, 255));
}

TEST_F(RenderPipeline, ViewOptionsApplyWithoutANewRead) {
  SetFormulas("u", "0", "v");
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.spins[0] = values.spins[1] = 4;
  values.view.coloring = kByU;
  scene.ReadAndDraw();
  const std::uint32_t before = PixelAt(113, 38);
  values.view.colorScheme = 1;
  scene.RenderScene();
  EXPECT_NE(PixelAt(113, 38), before);
  values.view.gridOnly = true;
  scene.RenderScene();
  EXPECT_EQ(PixelAt(113, 38), Rgb32(255, 255, 255));
  EXPECT_EQ(PixelAt(101, 38), Rgb32(0, 0, 0));  // the grid line stays
}

// The grid alone on black is the grid alone on white with the two colours
// swapped, pixel for pixel, in the plain painter and in the exact one.
TEST_F(RenderPipeline, TheGridAloneOnBlackIsTheNegativeOfItOnWhite) {
  SetFormulas("u", "v", "sin(u)*cos(v)");
  values.spins[3] = 60;
  values.spins[5] = 30;
  values.view.gridOnly = true;
  for (bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "plain");
    values.view.exactOcclusion = exact;
    values.blackBackground = false;
    scene.ReadAndDraw();
    const PixelBuffer onWhite = renderer.Picture();
    values.blackBackground = true;
    scene.ReadAndDraw();
    int lines = 0;
    for (int y = 0; y < onWhite.Height(); ++y)
      for (int x = 0; x < onWhite.Width(); ++x) {
        const std::uint32_t white = onWhite.Pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(white == 0 || white == 0xFFFFFF) << x << ", " << y;
        lines += white == 0;
        ASSERT_EQ(PixelAt(x, y), white ^ 0xFFFFFF) << x << ", " << y;
      }
    EXPECT_GT(lines, 500);
  }
}

}  // namespace
}  // namespace morvanta::render

namespace morvanta::render {
namespace {

// The picture changes only where the facets of the new drawing or of the one
// shown lie, unless the background changed too.
TEST_F(RenderPipeline, ReportsWhereThePictureChanged) {
  SetFormulas("u+p", "0", "v+q");
  values.ranges = {"-0.2", "-0.2", "0", "0.2", "0.2", "1"};
  values.spins[0] = values.spins[1] = 2;
  values.view.projection = kOrthogonal;
  values.edits[3] = "-1";
  values.edits[4] = "-0.5";
  scene.ReadAndDraw();
  const ChangedRegion whole = ChangedRegion::Of(WholeRect(renderer.ImageSize()));
  EXPECT_EQ(scene.changedArea, whole);  // the picture was cleared before

  // The square of half width 10 moves from 50 left and 25 down of the centre
  // (101, 51) to 50 right and 25 up: the corners of the bounding rectangle
  // that neither square reaches stay out.
  const PixelBuffer before = renderer.Picture();
  values.edits[3] = "1";
  values.edits[4] = "0.5";
  scene.ReadAndDraw();
  const PixelRect bounds{41, 16, 161, 86};
  EXPECT_EQ(scene.changedArea.Bounds(), bounds);
  EXPECT_FALSE(scene.changedArea.Contains({41, 16}));
  EXPECT_FALSE(scene.changedArea.Contains({161, 86}));
  for (int y = 0; y < before.Height(); ++y)
    for (int x = 0; x < before.Width(); ++x) {
      if (scene.changedArea.Contains({x, y})) continue;
      ASSERT_EQ(renderer.Picture().Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
    }

  values.blackBackground = true;
  scene.ReadAndDraw();
  EXPECT_EQ(scene.changedArea, whole);
}

// Whatever "Ansicht" adds (smoothed edges blend into the pixels beside a
// facet, axes reach beyond the surface), a time step changes the picture
// only inside the region it reports.
TEST(ChangedRegion, HoldsEveryChangeOfATimeStep) {
  struct Row {
    const char* name;
    ViewValues view;
  };
  ViewValues all;
  all.exactOcclusion = all.lighting = all.smoothEdges = all.axes = true;
  const auto with = [](auto member) {
    ViewValues view;
    view.*member = true;
    return view;
  };
  const Row rows[] = {{"plain", {}},
                      {"exact", with(&ViewValues::exactOcclusion)},
                      {"smooth", with(&ViewValues::smoothEdges)},
                      {"axes", with(&ViewValues::axes)},
                      {"all", all}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scene scene{PixelSize{201, 101}};
    scene.values.edits = {"u+t", "v", "sin(u*v+t)", "0", "0", "0"};
    scene.values.ranges = {"-1", "-1", "-1", "1", "1", "1"};
    scene.values.spins = {8, 8, 6, 60, 20, 30};
    scene.values.view = row.view;
    scene.ReadAndDraw();
    for (int step = 0; step < 4; ++step) {
      const PixelBuffer before = scene.renderer.Picture();
      scene.AdvanceTime();
      ASSERT_FALSE(scene.changedArea.Empty());
      for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
          if (scene.changedArea.Contains({x, y})) continue;
          ASSERT_EQ(scene.renderer.Picture().Pixel(x, y), before.Pixel(x, y)) << step << ": " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace morvanta::render
