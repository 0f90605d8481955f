// Settings at the edges of what the controls allow: each draws, and every
// drawn point stays a finite pixel coordinate within the value limit.
#include <cmath>
#include <string>

#include "formula/tokens.h"
#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

class Pathological : public RenderFixture {
 protected:
  // A read and a drawing that must succeed, with every point finite.
  void DrawValid() {
    scene.ReadAndDraw();
    ASSERT_TRUE(renderer.Settings().valid);
    ExpectFinitePoints();
  }

  void ExpectFinitePoints() {
    const SurfaceMesh& mesh = renderer.Mesh();
    for (int i = 0; i < mesh.Rows(); ++i)
      for (int j = 0; j < mesh.Columns(); ++j) {
        const MeshPoint& point = mesh.At(i, j);
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) << i << "," << j;
        ASSERT_LE(std::fabs(point.x), formula::ValueLimit);
        ASSERT_LE(std::fabs(point.z), formula::ValueLimit);
      }
  }

  // Pixels that differ between two pictures of the same size.
  static int Differences(const PixelBuffer& a, const PixelBuffer& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
  }
};

// Each formula triple meets failure values at some of its grid points: u, v
// and t run through 0, and the constants are as large as a field allows.
TEST_F(Pathological, FormulasThatHitEveryFailureValue) {
  const struct {
    const char *x, *y, *z;
  } kFormulas[] = {
      {"1/u", "0-1/v", "u/v"},
      {"ln(u)", "ln(0-v*v)", "ln(0)"},
      {"exp(1000*u)", "sinh(100*v)", "cosh(20000*u)"},
      {"tan(pi/2+u)", "(0-8)^(1/3)+u^(1/3)", "0^(0-v)"},
      {"10^(20*u)", "(0-2)^v", "k*u/0"},
      {"p*p*p*u", "q^q", "r/(u*v)"},
      {"sqrt(0-u)", "x^x^x", "y/x*1073741823*1073741823"},
  };
  values.edits[3] = "1E10";
  values.edits[4] = "-1E10";
  values.edits[5] = "0";
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.spins[0] = values.spins[1] = 4;
  for (int projection = 0; projection < 3; ++projection)
    for (const auto& triple : kFormulas) {
      SCOPED_TRACE(std::string(triple.x) + "; " + triple.y + "; " + triple.z + "; projection " +
                   std::to_string(projection));
      SetFormulas(triple.x, triple.y, triple.z);
      values.view.projection = projection;
      DrawValid();
    }
}

// A sphere of radius 40 around the eye: points on every side of it, behind
// it and right at its plane, under each projection and a few turns.
TEST_F(Pathological, EveryProjectionWithPointsBehindTheEye) {
  SetFormulas("40*cos(u)*cos(v)", "40*sin(u)*cos(v)", "40*sin(v)");
  values.ranges = {"-pi", "-pi/2", "0", "pi", "pi/2", "1"};
  values.spins[0] = values.spins[1] = 24;
  for (int projection = 0; projection < 3; ++projection)
    for (double angle : {0.0, 45.0, 90.0, 180.0, 270.0}) {
      SCOPED_TRACE("projection " + std::to_string(projection) + ", angle " + std::to_string(angle));
      values.view.projection = projection;
      values.spins = {24, 24, 1, angle, angle / 2, angle / 3};
      DrawValid();
    }
}

// Zooming in 300 steps and out again draws at every step, from a factor of
// about two million down to the start, where the picture is as before.
TEST_F(Pathological, ZoomInAndOutThreeHundredTimes) {
  SetFormulas("u", "v", "sin(u)*cos(v)");
  values.ranges = {"-pi", "-pi", "0", "pi", "pi", "1"};
  DrawValid();
  const PixelBuffer start = renderer.Picture();
  const double startFactor = renderer.Settings().sizeFactor;
  for (double step : {1.05, 1 / 1.05})
    for (int i = 0; i < 300; ++i) {
      renderer.SetScale(renderer.Settings().sizeFactor * step);
      scene.RenderScene();
      ExpectFinitePoints();
    }
  EXPECT_NEAR(renderer.Settings().sizeFactor, startFactor, 1e-9 * startFactor);
  EXPECT_LE(Differences(renderer.Picture(), start), 2);
}

// The largest grid with the most time steps: every step draws, and after
// the last one the animation is back at the first picture.
TEST_F(Pathological, SixtyBySixtyThroughAHundredTimeSteps) {
  SetFormulas("u", "v", "sin(3*u+t)*cos(3*v-t)");
  values.ranges = {"-pi", "-pi", "0", "pi", "pi", "2*pi"};
  values.spins = {60, 60, 100, 30, 0, 20};
  DrawValid();
  const PixelBuffer first = renderer.Picture();
  for (int step = 1; step <= 101; ++step) {
    const PixelBuffer before = renderer.Picture();
    scene.AdvanceTime();
    ASSERT_EQ(renderer.Settings().timeIndex, step % 101);
    if (step < 101) {
      EXPECT_GT(Differences(renderer.Picture(), before), 0) << step;
    }
  }
  EXPECT_EQ(Differences(renderer.Picture(), first), 0);
}

}  // namespace
}  // namespace morvanta::render
