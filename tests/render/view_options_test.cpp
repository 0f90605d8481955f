// "Beleuchtung", "Achsen" and "Kanten glätten": the head light's shade of
// facets at known angles, the axes of an unturned scene, and the options
// as a redraw shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "render/axes.h"
#include "render/lighting.h"
#include "render_fixture.h"

namespace morvanta::render {
namespace {

// A unit square facet through `centre`, turned `degrees` about the z axis
// from facing the eye (normal along y); upside down it shows its back.
std::vector<Vec3> Square(Vec3 centre, double degrees, bool back) {
  const double a = degrees * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
  const double kU[] = {-0.5, 0.5}, kZ[] = {-0.5, 0.5};
  std::vector<Vec3> points;
  for (double u : kU)
    for (double z : kZ) points.push_back({centre.x + u * c, centre.y + u * s, centre.z + (back ? -z : z)});
  return points;
}

TEST(HeadLight, ShadesByTheAngleToTheEyeOnBothSides) {
  struct Case {
    Vec3 centre;
    double degrees;
    bool back;
    int projection;
    double shade;
  };
  const double k60 = kAmbientLight + (1 - kAmbientLight) * 0.5;
  const Case kCases[] = {
      {{0, 0, 0}, 0, false, kOrthogonal, 1},
      {{0, 0, 0}, 0, true, kOrthogonal, 1},
      {{0, 0, 0}, 60, false, kOrthogonal, k60},
      {{0, 0, 0}, 60, true, kOrthogonal, k60},
      {{0, 0, 0}, 90, false, kOrthogonal, kAmbientLight},
      // Off to the side, the central eye sees a facet facing along y at an
      // angle: 50 to the side at depth 0 is 45 degrees from the eye.
      {{0, 0, 0}, 0, false, kCentral, 1},
      {{50, 0, 0}, 0, false, kOrthogonal, 1},
      {{50, 0, 0}, 0, false, kCentral, kAmbientLight + (1 - kAmbientLight) * std::sqrt(0.5)},
      // A facet turned toward the eye of the central projection at 45 degrees.
      {{50, 0, 0}, -45, false, kCentral, 1},
      // The cavalier view looks along (-s, 1, -s).
      {{0, 0, 0}, 0, false, kCavalier, kAmbientLight + (1 - kAmbientLight) / std::sqrt(1.25)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << " " << c.degrees << (c.back ? " back" : "") << " projection "
                                    << c.projection);
    const std::vector<Vec3> points = Square(c.centre, c.degrees, c.back);
    EXPECT_NEAR(HeadLight(points, 2, c.projection).Shade(0, 0), c.shade, 1e-9);
  }
}

TEST(HeadLight, ShadeColorScalesEachChannelRounded) {
  EXPECT_EQ(ShadeColor(0x10FF80, 1), 0x10FF80u);
  EXPECT_EQ(ShadeColor(0x10FF80, 0.5), 0x088040u);  // 127.5 rounds to even
  EXPECT_EQ(ShadeColor(0x030201, 0.25), 0x010000u);
}

TEST(AxisLines, UnturnedAxesInEachProjection) {
  SceneSettings settings;
  settings.sizeFactor = 10;
  SceneBounds bounds;
  bounds.maxX = 5;  // the axes reach 6
  const PixelPoint centre{100, 50};
  // x to the right and z up in every projection; y seen end-on, a line of
  // no length without head or letter, in the orthogonal and central ones.
  for (int projection : {kOrthogonal, kCentral, kCavalier}) {
    SCOPED_TRACE(projection);
    const std::vector<SceneLine> lines = AxisLines(bounds, settings, projection, centre);
    ASSERT_EQ(lines.size(), projection == kCavalier ? 5u + 5u + 6u : 5u + 1u + 6u);
    const SceneLine& x = lines.front();
    EXPECT_DOUBLE_EQ(x.a.x, 40);
    EXPECT_DOUBLE_EQ(x.b.x, 160);
    EXPECT_DOUBLE_EQ(x.a.y, 50);
    const SceneLine& z = lines[lines.size() - 6];
    EXPECT_DOUBLE_EQ(z.a.y, 110);
    EXPECT_DOUBLE_EQ(z.b.y, -10);
  }
  // An axis that reaches behind the central eye starts just in front of it
  // (depth -49.5, key -1 / 0.5), and its head and letter still show.
  bounds.maxX = 100;
  settings.angleZ = std::acos(-1.0) / 4;
  const std::vector<SceneLine> lines = AxisLines(bounds, settings, kCentral, centre);
  EXPECT_DOUBLE_EQ(lines.front().depthA, -2);
  EXPECT_DOUBLE_EQ(lines.front().depthB, DepthKey(120 * std::sqrt(0.5), kCentral));
  EXPECT_EQ(lines.size(), 5u + 5u + 6u);
}

// A square through the origin facing the eye, reaching x = ±2 and z = ±2.
class ViewOptions : public RenderFixture {
 protected:
  void SetUp() override {
    SetFormulas("u", "0", "v");
    values.ranges = {"-2", "-2", "0", "2", "2", "1"};
    values.spins = {4, 4, 1, 0, 0, 0};
    values.view.projection = kOrthogonal;
    values.view.gridOff = true;
    renderer.SetScale(20);
  }
  void Draw() { scene.ReadAndDraw(); }
  // The pixel (dx, dy) from the drawing's centre, where the origin lands.
  std::uint32_t FromCentre(int dx, int dy) const {
    return PixelAt(renderer.DrawingCentre().x + dx, renderer.DrawingCentre().y + dy);
  }
};

TEST_F(ViewOptions, AxesHideBehindTheSurfaceOnlyWithExactOcclusion) {
  // Moved to depth -2, the square covers -40..40 from the centre; the x
  // axis reaches 2.4, from -48 to 48, and passes behind it.
  values.edits[1] = "0-2";
  const std::uint32_t axis = PixelOf(0x0000AA) & 0xFFFFFF;
  values.view.axes = true;
  for (bool exact : {false, true}) {
    SCOPED_TRACE(exact);
    values.view.exactOcclusion = exact;
    Draw();
    EXPECT_EQ(FromCentre(-45, 0), axis);
    EXPECT_EQ(FromCentre(30, 0) == axis, !exact);
  }
}

TEST_F(ViewOptions, SmoothEdgesBlendOnlyAtTheEdges) {
  values.spins[4] = 30;  // turned in the picture plane, so the edges run askew
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth);
    values.view.smoothEdges = smooth;
    Draw();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < renderer.Picture().Height(); ++y)
      for (int x = 0; x < renderer.Picture().Width(); ++x) colours.insert(PixelAt(x, y));
    // Without, the background and the facets' colours; with, shades between them.
    EXPECT_EQ(colours.size() > 20, smooth);
  }
}

TEST_F(ViewOptions, LightingShadesATurnedSquare) {
  // Turned 60 degrees from the eye; (5, -10) from the centre lies inside one facet.
  values.spins[5] = 60;
  for (bool underside : {false, true}) {
    SCOPED_TRACE(underside);
    values.view.darkUnderside = underside;
    values.view.lighting = false;
    Draw();
    const std::uint32_t unlit = FromCentre(5, -10);
    values.view.lighting = true;
    Draw();
    EXPECT_EQ(FromCentre(5, -10), ShadeColor(unlit, kAmbientLight + (1 - kAmbientLight) * 0.5));
  }
}

}  // namespace
}  // namespace morvanta::render
