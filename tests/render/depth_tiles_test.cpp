// Passing over pieces and lines that lie behind what a band holds: only
// where the depth test would take none of their samples.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "render/depth_tiles.h"

namespace morvanta::render {
namespace {

// Three tiles across, the last one narrower, and two down.
constexpr int kWidth = 20, kRows = 16;
constexpr float kEmpty = std::numeric_limits<float>::infinity();

struct Band {
  std::vector<float> depth = std::vector<float>(kWidth * kRows, 1.0f);
  DepthTiles tiles;
  Band() {
    tiles.Reset(kWidth, kRows);
    tiles.Touch({0, 0, kWidth - 1, kRows - 1}, 0.1);
  }
  float& At(int x, int y) { return depth[static_cast<std::size_t>(y * kWidth + x)]; }
  bool Behind(SampleRect area, double a, double b, double c) { return tiles.Behind(depth.data(), area, 0, a, b, c); }
};

TEST(DepthTiles, PassesOverOnlyWhatIsNowhereNearer) {
  struct Case {
    const char* name;
    float depthInSecondTile;  // the columns 8 to 15; elsewhere 1
    SampleRect area;
    double a, b, c;  // the piece's key a x + b y + c
    bool behind;
  };
  const Case cases[] = {
      {"farther throughout", 1, {2, 2, 12, 12}, 0, 0, 2, true},
      {"as near as what is there", 1, {2, 2, 12, 12}, 0, 0, 1, true},
      {"nearer throughout", 1, {2, 2, 12, 12}, 0, 0, 0.5, false},
      {"nearer at the upper left corner only", 1, {2, 2, 12, 12}, 0.1, 0.1, 0.5, false},
      {"nearer at the upper right corner only", 1, {2, 2, 12, 12}, -0.1, 0.1, 1.5, false},
      {"nearer at the lower left corner only", 1, {2, 2, 12, 12}, 0.1, -0.1, 1.5, false},
      {"nearer at the lower right corner only", 1, {2, 2, 12, 12}, -0.1, -0.1, 2.5, false},
      {"nearer in the next tile only", 3, {2, 2, 12, 12}, 0, 0, 2, false},
      {"short of the next tile", 3, {2, 2, 7, 12}, 0, 0, 2, true},
      {"in the narrow last tile", 1, {16, 0, 19, 15}, 0, 0, 2, true},
      // Against the farthest of both tiles it is not behind, within each tile it is.
      {"behind in each tile by its own depth", 3, {2, 2, 12, 5}, 0.25, 0, 1.5, true},
  };
  for (const Case& test : cases) {
    Band band;
    for (int y = 0; y < kRows; ++y)
      for (int x = 8; x < 16; ++x) band.At(x, y) = test.depthInSecondTile;
    EXPECT_EQ(band.Behind(test.area, test.a, test.b, test.c), test.behind) << test.name;
  }
}

TEST(DepthTiles, ASampleWithoutDepthTakesAnyPiece) {
  Band band;
  band.At(5, 9) = kEmpty;
  EXPECT_FALSE(band.Behind({0, 8, 7, 15}, 0, 0, 1e30)) << "the tile with the empty sample";
  EXPECT_TRUE(band.Behind({0, 0, 7, 7}, 0, 0, 2)) << "the tile above it";
}

TEST(DepthTiles, ATileIsLookedAtAgainOnlyOnceTouched) {
  Band band;
  band.At(5, 5) = kEmpty;
  const SampleRect tile{0, 0, 7, 7};
  EXPECT_FALSE(band.Behind(tile, 0, 0, 2));
  band.At(5, 5) = 1;
  EXPECT_FALSE(band.Behind(tile, 0, 0, 2)) << "not yet told";
  band.tiles.Touch({5, 5, 5, 5}, 0.1);
  EXPECT_TRUE(band.Behind(tile, 0, 0, 2));
}

TEST(DepthTiles, FirstRowCountsAsTheDepthTestCountsIt) {
  // The key grows down the rows: a band that starts at row 100 sees
  // 0.5 + 0.01 * 100 = 1.5 at its top, one that starts at row 0 sees 0.5.
  Band band;
  EXPECT_TRUE(band.tiles.Behind(band.depth.data(), {0, 0, 7, 7}, 100, 0, 0.01, 0.5));
  EXPECT_FALSE(band.tiles.Behind(band.depth.data(), {0, 0, 7, 7}, 0, 0, 0.01, 0.5));
}

TEST(DepthTiles, ALineIsUnderOnlyBeyondTheDepthAndTheSteepestStep) {
  // Depth 1 everywhere, filled by pieces that change by 0.1 a sample; one
  // tile also by a piece that changes by 2.
  Band band;
  band.tiles.Touch({8, 8, 8, 8}, 2);
  struct Case {
    const char* name;
    SampleRect area;
    double key;
    bool under;
  };
  const Case cases[] = {
      {"beyond depth and step", {0, 0, 7, 7}, 1.2, true},
      {"within the step", {0, 0, 7, 7}, 1.05, false},
      {"at depth and step, without room for rounding", {0, 0, 7, 7}, 1.1, false},
      {"beyond the step where the steep piece filled", {4, 4, 12, 12}, 1.2, false},
      {"beyond the steep piece's step too", {4, 4, 12, 12}, 3.2, true},
  };
  for (const Case& test : cases)
    EXPECT_EQ(band.tiles.Under(band.depth.data(), test.area, test.key), test.under) << test.name;
  band.At(17, 3) = kEmpty;
  EXPECT_FALSE(band.tiles.Under(band.depth.data(), {16, 0, 19, 7}, 100)) << "a sample without depth shows any line";
}

}  // namespace
}  // namespace morvanta::render
