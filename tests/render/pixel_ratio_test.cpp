// A drawing for a screen of more device pixels than the window's: the
// picture has the device pixels and the scale times the ratio, while the
// scale, the image control and what a copy at one pixel to one draws stay
// as on a plain screen.
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/render/render_fixture.h"

namespace morvanta::render {
namespace {

using PixelRatio = RenderFixture;

std::vector<std::uint32_t> Pixels(const PixelBuffer& picture) {
  return {picture.Data(), picture.Data() + static_cast<std::size_t>(picture.Width()) * picture.Height()};
}

// The square -1..1 seen edge on, 50 pixels per unit: a line through the
// centre, 50 pixels either side of it on a plain screen, 100 device pixels
// at two device pixels to one.
TEST_F(PixelRatio, DrawsAtTheDevicePixelsWithTheScaleMultiplied) {
  SetFormulas("u", "v", "0");
  values.ranges = {"-1", "-1", "0", "1", "1", "1"};
  values.spins[0] = values.spins[1] = 2;
  values.view.projection = kOrthogonal;
  const PixelRect control = renderer.ResizeDrawingPanel(301, 150, 2);
  EXPECT_EQ(control, (PixelRect{1, 1, 300, 149}));
  EXPECT_EQ(renderer.ControlSize(), (PixelSize{300, 149}));
  scene.ReadAndDraw();
  EXPECT_EQ(renderer.Settings().sizeFactor, 50);
  ASSERT_EQ(renderer.Picture().Size(), (PixelSize{600, 298}));
  // The centre, (151, 75) on the plain screen, at twice that.
  const std::uint32_t white = Rgb32(255, 255, 255);
  for (int x : {201, 301, 401}) EXPECT_NE(PixelAt(x, 150), white) << x;
  for (int x : {199, 403}) EXPECT_EQ(PixelAt(x, 150), white) << x;
  EXPECT_EQ(PixelAt(301, 149), white);
  EXPECT_EQ(PixelAt(301, 151), white);
}

// An export of a window on such a screen reads the copy at one pixel to one:
// it is the picture a plain screen shows, and "Einpassen" fits the same scale.
TEST_F(PixelRatio, ACopyAtOneToOneDrawsWhatAPlainScreenShows) {
  for (int example : {1, 2, 43}) {
    SCOPED_TRACE(example);
    Scene plain(PixelSize{301, 181}), sharp(PixelSize{301, 181});
    for (Scene* each : {&plain, &sharp}) each->ApplyRecord(catalogue::Example(example));
    sharp.renderer.ResizeDrawingPanel(301, 181, 2);
    plain.ReadAndDraw();
    sharp.ReadAndDraw();
    // A time step on, so the copy must draw the step shown.
    plain.AdvanceTime();
    sharp.AdvanceTime();
    EXPECT_EQ(sharp.renderer.Picture().Size(), (PixelSize{600, 360}));
    const Renderer copy = sharp.renderer.RedrawnAt(1);
    EXPECT_EQ(copy.ImageSize(), plain.renderer.ImageSize());
    EXPECT_EQ(Pixels(copy.Picture()), Pixels(plain.renderer.Picture()));
    const int frame[] = {plain.renderer.Settings().timeIndex};
    EXPECT_EQ(sharp.renderer.FitScale(plain.values.view, frame), plain.renderer.FitScale(plain.values.view, frame));
  }
}

}  // namespace
}  // namespace morvanta::render
