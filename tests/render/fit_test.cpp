#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "render/fit.h"
#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using FitToPicture = RenderFixture;

constexpr std::array<int, 1> kFirstFrame = {0};

// The rectangle of the picture's pixels that are not background.
PixelRect DrawnArea(const PixelBuffer& picture) {
  const std::uint32_t background = picture.Pixel(0, 0);
  PixelRect drawn;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Pixel(x, y) != background) drawn = drawn.United({x, y, x, y});
  return drawn;
}

struct Surface {
  const char* x;
  const char* y;
  const char* z;
  int projection;
  std::array<double, 3> angles;
};

// Drawn at the fitted scale, the surface stays inside the margin and reaches
// it on at least one side (the grid lines may stand out by a pixel).
TEST_F(FitToPicture, FittedDrawingReachesTheMarginAndStaysInside) {
  const Surface kSurfaces[] = {
      {"u+2", "v", "u*v/3", kOrthogonal, {0, 0, 0}},
      {"(3+cos(u))*cos(v)", "(3+cos(u))*sin(v)", "sin(u)", kCentral, {30, 0, 20}},
      {"u", "v", "sin(u)*cos(v)", kCavalier, {10, 20, 30}},
      {"u/100", "v/100", "u*v/1000", kOrthogonal, {45, 0, 0}},
  };
  scene.ResizeDrawingPanel({301, 181});
  for (const Surface& surface : kSurfaces) {
    SCOPED_TRACE(surface.x);
    SetFormulas(surface.x, surface.y, surface.z);
    values.view.projection = surface.projection;
    for (int k = 0; k < 3; ++k)
      values.spins[static_cast<std::size_t>(3 + k)] = surface.angles[static_cast<std::size_t>(k)];
    ASSERT_EQ(scene.ReadSceneSettings(), "");
    const std::optional<double> scale = renderer.FitScale(values.view, kFirstFrame);
    ASSERT_TRUE(scale);
    renderer.SetScale(*scale);
    scene.RenderScene();
    const PixelRect drawn = DrawnArea(renderer.Picture());
    const int margin = FitMargin(renderer.Picture().Size());
    const PixelRect inside = renderer.Picture().Rect().Adjusted(margin, margin, -margin, -margin);
    EXPECT_TRUE(inside.Adjusted(-1, -1, 1, 1).Contains(drawn))
        << drawn.left << " " << drawn.top << " " << drawn.Width();
    const int gap = std::min(
        {drawn.left - inside.left, inside.right - drawn.right, drawn.top - inside.top, inside.bottom - drawn.bottom});
    EXPECT_LE(std::abs(gap), 1);
  }
}

// Of the grid u = -1 .. 1, v = y = -100 .. 0 in steps of 0.5 and 25, only the
// interior points at y = -25 are in front of the eye plane y = -50, so only the
// facets around them, between y = -50 and 0, paint. In the central projection
// their corners at y = -50 go out to ValueLimit and cannot be fitted; the rest
// reach x = 2u at y = -25. The picture of 200 x 100 has 94 pixels right of its
// centre within the margin of 4.
TEST_F(FitToPicture, FitsOnlyWhatPaints) {
  struct Case {
    const char* x;
    int projection;
    double reach;
  };
  const Case kCases[] = {
      {"u", kCentral, 2},              // 50u / (50 - 25)
      {"u*(1-v/25)", kOrthogonal, 3},  // at y = -50; the unpainted rows reach 5
  };
  values.ranges = {"-1", "-100", "0", "1", "0", "1"};
  values.spins[0] = values.spins[1] = 4;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    SetFormulas(c.x, "v", "0");
    values.view.projection = c.projection;
    ASSERT_EQ(scene.ReadSceneSettings(), "");
    EXPECT_EQ(renderer.FitScale(values.view, kFirstFrame), 94 / c.reach);
  }
}

// An animation export fits the frame that reaches farthest.
TEST_F(FitToPicture, TakesEveryFrameGiven) {
  SetFormulas("u*(1+t)", "v", "0");
  values.ranges = {"-pi", "-pi", "0", "pi", "pi", "3"};
  values.spins[2] = 3;
  values.view.projection = kOrthogonal;
  ASSERT_EQ(scene.ReadSceneSettings(), "");
  const std::array<int, 4> allFrames = {0, 1, 2, 3};
  const std::array<int, 1> lastFrame = {3};
  const std::optional<double> first = renderer.FitScale(values.view, kFirstFrame);
  ASSERT_TRUE(first);
  EXPECT_EQ(renderer.FitScale(values.view, allFrames), renderer.FitScale(values.view, lastFrame));
  EXPECT_DOUBLE_EQ(*renderer.FitScale(values.view, lastFrame), *first / 4);
}

TEST_F(FitToPicture, NothingToFit) {
  SetFormulas("u", "v", "u+");
  scene.ReadSceneSettings();
  EXPECT_EQ(renderer.FitScale(values.view, kFirstFrame), std::nullopt);
  SetFormulas("0", "0", "0");
  ASSERT_EQ(scene.ReadSceneSettings(), "");
  EXPECT_EQ(renderer.FitScale(values.view, kFirstFrame), std::nullopt);
  EXPECT_EQ(FitScale(ProjectedExtent{1, 1, 1, 1}, PixelSize{8, 8}, PixelPoint{0, 4}), std::nullopt);
}

// The fit samples on the side: a formula x that reads the x of the point
// before draws the same after a fit as without one.
TEST_F(FitToPicture, LeavesTheSceneAsItWas) {
  Scene twin{PixelSize{201, 101}};
  for (Scene* s : {&scene, &twin}) {
    s->values.edits = {"x/2+u", "v", "u*v", "0", "0", "0"};
    s->ReadAndDraw();
  }
  const SceneSettings before = renderer.Settings();
  ASSERT_TRUE(renderer.FitScale(values.view, kFirstFrame));
  EXPECT_EQ(renderer.Settings().sizeFactor, before.sizeFactor);
  EXPECT_EQ(renderer.Settings().uRange.current, before.uRange.current);
  scene.RenderScene();
  twin.RenderScene();
  EXPECT_EQ(renderer.Picture(), twin.renderer.Picture());
}

}  // namespace
}  // namespace morvanta::render
