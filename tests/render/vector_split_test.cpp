// The facets split where they cross, painted one over the other with a plain
// polygon fill, against the depth painter's picture of the same drawing.
#include <gtest/gtest.h>

#include <algorithm>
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
    // where a line cut at a crossing is drawn from a point between pixels,
    // and fill pixels along the sides: the pieces keep the unrounded
    // corners, the picture fills between the rounded ones.
    const Agreement agreement = Compare(picture, painted, background);
    std::printf("example %d: %zu pieces; %.1f %% of the pixels agree, %.1f %% of those showing the surface\n", example,
                polygons.size(), 100 * agreement.all, 100 * agreement.surface);
    EXPECT_GE(agreement.all, 0.95);
    EXPECT_GE(agreement.surface, 0.88);
  }
}

// Each corner of a piece is one of its facet's unrounded places, or a point
// where a cut crossed it, and then the piece on the other side of the cut
// has the same point, to the last bit: the two meet without a seam.
TEST(SplitCrossingFacets, PiecesKeepTheUnroundedPlacesAndShareTheirCuts) {
  for (int example : {2, 43}) {
    SCOPED_TRACE(example);
    Scene scene(kDesignPanel);
    scene.ApplyRecord(catalogue::Example(example));
    scene.values.view.exactOcclusion = true;
    scene.ReadAndDraw();
    const std::optional<ShownScene> shown = scene.renderer.ResampleShown();
    ASSERT_TRUE(shown && shown->drawing.split);
    const FacetDrawing& drawing = shown->drawing;
    const auto same = [](const DevicePoint& a, const DevicePoint& b) { return a.x == b.x && a.y == b.y; };
    std::vector<std::vector<const PicturePolygon*>> ofFacet(drawing.facets.size());
    for (const PicturePolygon& piece : drawing.pieces)
      if (piece.facet >= 0) ofFacet[static_cast<std::size_t>(piece.facet)].push_back(&piece);
    int atPlaces = 0, withFraction = 0, cuts = 0, alone = 0;
    for (std::size_t f = 0; f < ofFacet.size(); ++f)
      for (const PicturePolygon* piece : ofFacet[f])
        for (const DevicePoint& corner : piece->corners) {
          const std::array<DevicePoint, 4>& places = drawing.facets[f].places;
          if (std::any_of(places.begin(), places.end(), [&](const DevicePoint& p) { return same(p, corner); })) {
            ++atPlaces;
            withFraction += corner.x != std::round(corner.x) || corner.y != std::round(corner.y);
            continue;
          }
          ++cuts;
          alone += std::none_of(ofFacet[f].begin(), ofFacet[f].end(), [&](const PicturePolygon* other) {
            return other != piece && std::any_of(other->corners.begin(), other->corners.end(),
                                                 [&](const DevicePoint& c) { return same(c, corner); });
          });
        }
    EXPECT_GT(atPlaces, 1000);
    EXPECT_GT(withFraction, atPlaces * 0.95);
    EXPECT_GT(cuts, 1000);
    EXPECT_EQ(alone, 0);
  }
}

}  // namespace
}  // namespace morvanta::render
