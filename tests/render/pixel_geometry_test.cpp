// The core's own pixel types: rectangles with both corners included, the
// changed region's bands, the time animation's frames, and the pixel buffer.
#include <gtest/gtest.h>

#include "render/changed_region.h"
#include "render/pixel_buffer.h"
#include "render/time_frames.h"

namespace morvanta::render {
namespace {

TEST(PixelRect, IntersectUniteAndAdjust) {
  const PixelRect a{0, 0, 9, 9}, b{5, 3, 20, 4}, empty;
  EXPECT_EQ(a.Intersected(b), (PixelRect{5, 3, 9, 4}));
  EXPECT_EQ(a.United(b), (PixelRect{0, 0, 20, 9}));
  EXPECT_EQ(a.Intersected({10, 0, 12, 9}), empty);  // touching is not overlapping
  EXPECT_EQ(a.United(empty), a);
  EXPECT_EQ(empty.United(a), a);
  EXPECT_EQ(a.Intersected(empty), empty);
  // The default rectangle grown by one pixel each way holds the pixel (0, 0)
  // and its neighbours, as a smoothed drawing that listed nothing leaves it.
  EXPECT_EQ(empty.Adjusted(-1, -1, 1, 1).Intersected(a), (PixelRect{0, 0, 0, 0}));
  EXPECT_EQ(a.Width(), 10);
  EXPECT_TRUE(a.Contains(PixelPoint{9, 9}));
  EXPECT_FALSE(a.Contains(PixelPoint{10, 9}));
  EXPECT_TRUE(a.Contains(PixelRect{0, 0, 9, 9}));
  EXPECT_FALSE(a.Contains(empty));
  EXPECT_FALSE(empty.Contains(empty));
}

// Covers of a drawing's rows: a slanted bar moving right, so each band holds
// only the columns either drawing reaches in its rows.
TEST(ChangedBands, EachBandAsWideAsTheCoversInItsRows) {
  RowCover shown(40), drawn(40);
  for (int y = 0; y < 40; ++y) {
    shown[y] = {y, y + 2};
    drawn[y] = {y + 5, y + 7};
  }
  shown[35] = drawn[35] = {};  // a row neither reaches
  const PixelRect bounds{0, 0, 46, 39};
  const ChangedRegion region = ChangedBands(shown, drawn, bounds);
  ASSERT_EQ(region.bands.size(), 3u);
  EXPECT_EQ(region.bands[0], (PixelRect{0, 0, 22, 15}));
  EXPECT_EQ(region.bands[1], (PixelRect{16, 16, 38, 31}));
  EXPECT_EQ(region.bands[2], (PixelRect{32, 32, 46, 39}));
  EXPECT_EQ(region.Bounds(), bounds);
  EXPECT_TRUE(region.Contains({20, 3}));
  EXPECT_FALSE(region.Contains({23, 3}));

  // Covers shorter than the bounds reach give the bounds whole.
  EXPECT_EQ(ChangedBands(RowCover(10), RowCover(10), bounds), ChangedRegion::Of(bounds));
  EXPECT_TRUE(ChangedRegion::Of({}).Empty());
}

TEST(TimeFrames, StepsWrapAndComeOnce) {
  struct Case {
    int first, count;
    long frames;
    std::vector<int> indices;
  };
  const Case kCases[] = {
      {0, 3, 1, {0}},       {0, 3, 4, {0, 1, 2, 3}},
      {2, 3, 3, {2, 3, 0}}, {2, 3, 100, {2, 3, 0, 1}},  // once round, then nothing new
      {0, 0, 5, {0}},
  };
  for (const Case& c : kCases) EXPECT_EQ(TimeFrameIndices(c.first, c.count, c.frames), c.indices) << c.first;
  EXPECT_EQ(TimeRound(2), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(NextTimeIndex(30, 30), 0);
}

TEST(PixelBuffer, RowsWithoutGapsAndNoPixelsWithoutARow) {
  PixelBuffer picture(PixelSize{3, 2}, 7);
  EXPECT_EQ(picture.Stride(), 3);
  picture.Row(1)[2] = 9;
  EXPECT_EQ(picture.Data()[5], 9u);
  EXPECT_EQ(picture.Pixel(0, 0), 7u);
  EXPECT_EQ(picture.View().Row(1)[2], 9u);
  for (const PixelSize size : {PixelSize{0, 5}, PixelSize{5, 0}, PixelSize{-1, -1}}) {
    EXPECT_TRUE(PixelBuffer(size).IsNull());
    EXPECT_EQ(PixelBuffer(size).Size(), (PixelSize{0, 0}));
  }
}

}  // namespace
}  // namespace morvanta::render
