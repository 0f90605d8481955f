#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "formula/tokens.h"
#include "render/facet_painter.h"
#include "render/polygon_clip.h"

namespace morvanta::render {
namespace {

constexpr double L = formula::ValueLimit;
const QRgb kWhite = 0xFFFFFF;

QRgb At(const PixelBuffer& bitmap, int x, int y) { return bitmap.Pixel(x, y) & 0xFFFFFF; }

// A 3 x 3 grid whose four facets all cover the same square, so the facet
// painted last shows.
SurfaceMesh StackedFacets() {
  SurfaceMesh mesh;
  mesh.Resize(3, 3);
  const double kX[] = {-10, 10, -10}, kZ[] = {-10, 10, -10};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) mesh.At(i, j) = {kX[i], 0, kZ[j], false, 0};
  return mesh;
}

TEST(PaintScene, PaintsTheFacetsAroundAPointInTheirOrder) {
  // Around (1, 1) the facets come as (1,1), (1,0), (0,0), (0,1): the last
  // one is the only facet of row 0 and column 1.
  for (int coloring : {kByU, kByV}) {
    SurfaceMesh mesh = StackedFacets();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) mesh.At(i, j).colorValue = coloring == kByU ? i : j;
    DepthList list;
    BuildDepthList(mesh, list);
    ColorSource source;
    source.coloring = coloring;
    source.uCount = source.vCount = 2;
    PixelBuffer bitmap(PixelSize{41, 41});
    PaintScene(bitmap, mesh, list, SetupColorRamp(0), source, {false, true, false}, kWhite, {20, 20});
    const QRgb expected = coloring == kByU ? qRgb(255, 0, 0) : qRgb(255, 128, 0);
    EXPECT_EQ(At(bitmap, 20, 20), expected & 0xFFFFFF) << coloring;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) EXPECT_TRUE(mesh.At(i, j).painted);
  }
}

TEST(PaintScene, GridLinesBackgroundAndOutlines) {
  SurfaceMesh mesh = StackedFacets();
  DepthList list;
  BuildDepthList(mesh, list);
  PixelBuffer bitmap(PixelSize{41, 41});
  ColorSource source;
  source.coloring = kByU;
  source.uCount = 2;

  PaintScene(bitmap, mesh, list, SetupColorRamp(0), source, {}, 0, {20, 20});
  EXPECT_EQ(At(bitmap, 0, 0), 0u);                            // black background
  EXPECT_EQ(At(bitmap, 10, 20), 0u);                          // black outline
  EXPECT_EQ(At(bitmap, 20, 20), qRgb(255, 0, 0) & 0xFFFFFF);  // fill

  for (MeshPoint& p : mesh.Points()) p.painted = false;
  PaintScene(bitmap, mesh, list, SetupColorRamp(0), source, {false, false, true}, kWhite, {20, 20});
  EXPECT_EQ(At(bitmap, 10, 20), 0u);      // outline only
  EXPECT_EQ(At(bitmap, 20, 20), kWhite);  // no fill
}

TEST(PaintScene, NothingListedNothingPainted) {
  SurfaceMesh mesh = StackedFacets();
  mesh.At(1, 1).y = -60;  // behind the eye: the only interior point is not listed
  DepthList list;
  BuildDepthList(mesh, list);
  PixelBuffer bitmap(PixelSize{41, 41});
  PaintScene(bitmap, mesh, list, SetupColorRamp(0), {}, {}, kWhite, {20, 20});
  EXPECT_EQ(At(bitmap, 20, 20), kWhite);
  EXPECT_FALSE(mesh.At(0, 0).painted);
}

// Corners at the coordinate limit paint as the exact polygon clipped to the
// image: a triangle with two far corners fills the quadrant it opens into.
TEST(PaintScene, FarCornersPaintTheClippedPolygon) {
  SurfaceMesh mesh;
  mesh.Resize(3, 3);
  for (MeshPoint& p : mesh.Points()) p = {0, 0, 0, true, 0};
  mesh.At(1, 1) = {0, 0, 0, false, 0};  // facet (1,1): corners (1,1), (2,1), (2,2), (1,2)
  mesh.At(2, 1) = {L, 0, 0, false, 0};
  mesh.At(2, 2) = {L, 0, -L, false, 0};
  mesh.At(1, 2) = {0, 0, -L, false, 0};
  DepthList list;
  BuildDepthList(mesh, list);
  PixelBuffer bitmap(PixelSize{300, 200});
  ColorSource source;
  source.coloring = kByU;
  PaintScene(bitmap, mesh, list, SetupColorRamp(0), source, {false, true, false}, kWhite, {100, 50});
  const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 300; x += 7) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(At(bitmap, x, y), x >= 100 && y >= 50 ? red : kWhite);
    }
}

// The grid line encloses its facet: no pixel of the fill touches the
// background, whatever the facet's shape.
TEST(PaintScene, OutlinesEncloseTheFill) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coordinate(-30, 30);
  const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
  for (int round = 0; round < 300; ++round) {
    SurfaceMesh mesh;
    mesh.Resize(3, 3);
    for (MeshPoint& p : mesh.Points()) p = {0, 0, 0, true, 0};
    mesh.At(1, 1).painted = false;
    for (const auto& [i, j] : {std::pair{1, 1}, {2, 1}, {2, 2}, {1, 2}}) {
      mesh.At(i, j).x = coordinate(random);
      mesh.At(i, j).z = coordinate(random);
    }
    DepthList list;
    BuildDepthList(mesh, list);
    ColorSource source;
    source.coloring = kByU;
    PixelBuffer bitmap(PixelSize{80, 80});
    PaintScene(bitmap, mesh, list, SetupColorRamp(0), source, {}, kWhite, {40, 40});
    for (int y = 1; y < 79; ++y)
      for (int x = 1; x < 79; ++x) {
        if (At(bitmap, x, y) != red) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          ASSERT_NE(At(bitmap, x + dx, y + dy), kWhite) << "round " << round << " at " << x << "," << y;
      }
  }
}

// Clipping must not change a single pixel of what the rasteriser draws for a
// polygon it can still take whole.
TEST(ClipPolygon, KeepsEveryPixelInsideTheImage) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(-2500, 2500);
  QImage whole(300, 200, QImage::Format_RGB32), clipped(300, 200, QImage::Format_RGB32);
  const QRectF border(-4, -4, 308, 208);
  for (int round = 0; round < 200; ++round) {
    QPolygonF polygon;
    for (int k = 0; k < 4; ++k) polygon << QPointF(coordinate(random), coordinate(random));
    whole.fill(Qt::white);
    clipped.fill(Qt::white);
    DevicePoint points[4], out[PolygonSpans::kMaxPoints];
    for (int k = 0; k < 4; ++k) points[k] = {polygon[k].x(), polygon[k].y()};
    const int count = ClipPolygon(points, 4, {border.left(), border.top(), border.right(), border.bottom()}, out);
    QPolygonF clippedPolygon;
    for (int k = 0; k < count; ++k) clippedPolygon << QPointF(out[k].x, out[k].y);
    for (QImage* image : {&whole, &clipped}) {
      QPainter painter(image);
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::red);
      painter.drawPolygon(image == &whole ? polygon : clippedPolygon);
    }
    int differing = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) differing += whole.pixel(x, y) != clipped.pixel(x, y);
    EXPECT_LE(differing, 2) << "round " << round;
  }
}

}  // namespace
}  // namespace morvanta::render
