// The last drawing again, for exports: its sampled surface and its facets in
// paint order, whatever happened to the settings since.
#include <set>

#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using ShownLastDrawing = RenderFixture;

TEST_F(ShownLastDrawing, NothingBeforeADrawingOrAfterAFailedRead) {
  EXPECT_FALSE(renderer.ResampleShown());
  SetFormulas("u", "v", "u*v");
  scene.ReadAndDraw();
  EXPECT_TRUE(renderer.ResampleShown());
  SetFormulas("u", "v", "u*");
  scene.ReadAndDraw();
  EXPECT_FALSE(renderer.ResampleShown());
}

TEST_F(ShownLastDrawing, HoldsTheSampledSurfaceAndEveryFacetOnce) {
  SetFormulas("(6+3*cos(u))*cos(v)", "(6+3*cos(u))*sin(v)", "3*sin(u)");
  values.spins = {12, 8, 30, 33, 12, 33};
  values.view.coloring = kByZ;
  renderer.SetScale(5);
  scene.ReadAndDraw();
  const PixelBuffer picture = renderer.Picture();
  const std::optional<ShownScene> shown = renderer.ResampleShown();
  ASSERT_TRUE(shown);
  EXPECT_EQ(renderer.Picture(), picture);

  ASSERT_EQ(shown->model.Rows(), 13);
  ASSERT_EQ(shown->model.Columns(), 9);
  const MeshPoint& corner = shown->model.At(0, 0);  // u = v = -pi
  EXPECT_DOUBLE_EQ(corner.x, -3);
  EXPECT_NEAR(corner.y, 0, 1e-15);
  EXPECT_NEAR(corner.z, 0, 1e-15);

  const FacetDrawing& drawing = shown->drawing;
  EXPECT_EQ(drawing.size, picture.Size());
  EXPECT_EQ(drawing.background, kWhite);
  std::set<std::pair<int, int>> facets;
  for (const DrawnFacet& facet : drawing.facets) {
    facets.insert({facet.row, facet.column});
    EXPECT_TRUE(facet.filled);
    EXPECT_EQ(facet.outline, 0u);
    EXPECT_EQ(shown->facetColors.at(facet.row * 8 + facet.column), facet.fill);
    for (const PixelPoint& p : facet.corners) EXPECT_TRUE(picture.Rect().Contains(p)) << p.x << ", " << p.y;
  }
  EXPECT_EQ(facets.size(), drawing.facets.size());
  EXPECT_EQ(facets.size(), 12u * 8u);
}

// The time animation stopped by its button leaves the time index at 0 while
// the picture still shows its step; the grid options come from the drawing.
TEST_F(ShownLastDrawing, IsTheDrawingShownNotTheSettingsSinceChanged) {
  SetFormulas("u", "v", "t");
  values.ranges = {"0", "0", "10", "1", "1", "20"};
  values.spins[2] = 10;
  values.timeIndex = 3;
  values.view.gridOnly = true;
  scene.ReadAndDraw();
  renderer.SetTimeIndex(0);
  const std::optional<ShownScene> shown = renderer.ResampleShown();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->model.At(0, 0).z, 13);
  ASSERT_FALSE(shown->drawing.facets.empty());
  EXPECT_FALSE(shown->drawing.facets.front().filled);
}

TEST_F(ShownLastDrawing, FacetsLeftOutOfTheDrawingStillHaveTheirColour) {
  SetFormulas("u", "v", "0");
  values.spins[0] = 1;  // one row of facets: no interior point, nothing painted
  values.spins[1] = 4;
  values.view.coloring = kByV;
  scene.ReadAndDraw();
  const std::optional<ShownScene> shown = renderer.ResampleShown();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->drawing.facets.empty());
  // "Rot-Gelb" by v: red plus a quarter of the way to yellow per column.
  EXPECT_EQ(shown->facetColors, (std::vector<std::uint32_t>{0x0000FF, 0x0040FF, 0x0080FF, 0x00BFFF}));
}

}  // namespace
}  // namespace morvanta::render
