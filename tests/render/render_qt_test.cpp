// The Qt adapter: its rectangles agree with Qt's on the same pixels, a
// region holds exactly the bands' pixels, and an image view shows the
// buffer's pixels without copying them.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::render_qt {
namespace {

using render::PixelRect;

// The core's rectangle operations against QRect's on rectangles that are
// empty or not, touching, nested and apart.
TEST(PixelGeometry, RectanglesAgreeWithQt) {
  const PixelRect kRects[] = {{0, 0, 9, 9}, {5, 3, 20, 4}, {10, 0, 12, 9}, {2, 2, 3, 3}, {-4, -4, 0, 0}, {}};
  for (const PixelRect& a : kRects)
    for (const PixelRect& b : kRects) {
      SCOPED_TRACE(testing::Message() << a.left << "," << a.top << "," << a.right << "," << a.bottom << " / " << b.left
                                      << "," << b.top << "," << b.right << "," << b.bottom);
      EXPECT_EQ(RectOf(a.Intersected(b)), RectOf(a).intersected(RectOf(b)));
      EXPECT_EQ(RectOf(a.United(b)), RectOf(a).united(RectOf(b)));
      EXPECT_EQ(a.Contains(b), RectOf(a).contains(RectOf(b)));
      EXPECT_EQ(RectOf(a.Adjusted(-1, -1, 1, 1)), RectOf(a).adjusted(-1, -1, 1, 1));
      EXPECT_EQ(PixelRectOf(RectOf(a)), a.Empty() ? PixelRect{} : a);
    }
}

TEST(PixelGeometry, TheRegionHoldsTheBandsPixels) {
  const render::ChangedRegion changed{{{2, 0, 5, 15}, {0, 16, 3, 31}, {4, 32, 9, 35}}};
  const QRegion region = RegionOf(changed);
  for (int y = -1; y < 40; ++y)
    for (int x = -1; x < 12; ++x) ASSERT_EQ(region.contains(QPoint(x, y)), changed.Contains({x, y})) << x << "," << y;
  EXPECT_EQ(region.boundingRect(), RectOf(changed.Bounds()));
  EXPECT_TRUE(RegionOf({}).isEmpty());
}

TEST(ImageView, ShowsTheBuffersPixelsWhereTheyLie) {
  render::PixelBuffer picture(render::PixelSize{4, 3}, 0xFF112233);
  picture.Row(2)[1] = 0xFF445566;
  const QImage image = ImageOf(picture);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.size(), QSize(4, 3));
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(picture.Data()));
  EXPECT_EQ(image.pixel(1, 2), qRgb(0x44, 0x55, 0x66));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0x11, 0x22, 0x33));
  EXPECT_TRUE(ImageOf(render::PixelBuffer()).isNull());

  QImage painted(5, 2, QImage::Format_RGB32);
  const render::PixelView view = ViewOf(painted);
  view.Row(1)[4] = 0xFF0000FF;
  EXPECT_EQ(painted.pixel(4, 1), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace morvanta::render_qt
