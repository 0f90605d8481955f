// The facets split where they cross, painted one over the other with a plain
// polygon fill, against the depth painter's picture of the same drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "document/scene.h"
#include "paint_polygons.h"

namespace morvanta::render {
namespace {

using document::Scene;

// The share of pixels where two pictures of the same size agree: over the
// whole picture, and over those where either shows something but the
// background.
struct Agreement {
  double all, surface;
};
Agreement Compare(const PixelBuffer& picture, const std::vector<std::uint32_t>& other, std::uint32_t background) {
  int same = 0, drawn = 0, sameDrawn = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t a = picture.Pixel(x, y) & 0xFFFFFF;
      const std::uint32_t b = other[static_cast<std::size_t>(y) * picture.Width() + x] & 0xFFFFFF;
      same += a == b;
      if (a == (background & 0xFFFFFF) && b == (background & 0xFFFFFF)) continue;
      ++drawn;
      sameDrawn += a == b;
    }
  return {double(same) / (picture.Width() * picture.Height()), double(sameDrawn) / drawn};
}

TEST(SplitCrossingFacets, PaintedInOrderTheyShowTheExactPicture) {
  // Kleinsche Flasche, Boysche Fläche, Cross-Cap, Henneberg-Fläche, the
  // self-crossing band and cone, each in its own projection.
  for (int example : {43, 114, 61, 62, 94, 97}) {
    SCOPED_TRACE(example);
    Scene scene(kDesignPanel);
    scene.ApplyRecord(catalogue::Example(example));
    scene.values.view.exactOcclusion = true;
    scene.ReadAndDraw();
    const PixelBuffer& picture = scene.renderer.Picture();
    const std::vector<PicturePolygon> polygons = scene.renderer.SplitFacets(scene.values.view);
    const std::uint32_t background = PixelOf(scene.renderer.Settings().backgroundColor);
    const std::vector<std::uint32_t> painted = PaintPolygons(polygons, picture.Width(), picture.Height(), background);
    // Most of the pixels that differ are grid-line pixels a step aside,
    // where a line cut at a crossing is drawn from a point between pixels.
    const Agreement agreement = Compare(picture, painted, background);
    std::printf("example %d: %zu pieces; %.1f %% of the pixels agree, %.1f %% of those showing the surface\n", example,
                polygons.size(), 100 * agreement.all, 100 * agreement.surface);
    EXPECT_GE(agreement.all, 0.95);
    EXPECT_GE(agreement.surface, 0.9);
  }
}

}  // namespace
}  // namespace morvanta::render
