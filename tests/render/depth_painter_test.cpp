// The depth-buffer painter on scenes whose picture is known by construction,
// under each projection: meshes made by hand, taken through the stages a
// redraw takes (projection, depth list, scale, facet list) and then given
// colours of their own, so that every pixel tells which facet it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "render/depth_list.h"
#include "render/depth_painter.h"
#include "render/facet_list.h"
#include "render/geometry.h"
#include "render/vector_split.h"
#include "paint_polygons.h"

namespace morvanta::render {
namespace {

constexpr int kWidth = 201, kHeight = 121;
constexpr PixelPoint kCentre{100, 60};
constexpr std::uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                        kYellow = 0xFFFFFF00u;

const int kProjections[] = {kOrthogonal, kCentral, kCavalier};
const char* const kProjectionNames[] = {"orthogonal", "central", "cavalier"};

// A mesh of model points, already turned as the eye sees them (y the depth),
// and the brush, pen and edges of each of its facets.
struct HandScene {
  int rows, columns;
  std::function<Vec3(int i, int j)> point;
  std::function<void(PaintedFacet&)> style;
  double scale;
};

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, kBlack);
  std::uint32_t At(int dx, int dy) const { return pixels[(kCentre.y + dy) * kWidth + kCentre.x + dx]; }
};

// The scene taken through the stages up to the painted facets.
struct Staged {
  SurfaceMesh mesh;
  std::vector<Vec3> rotated;
  std::vector<PaintedFacet> facets;
  DepthScene scene;
};

std::unique_ptr<Staged> Stage(const HandScene& hand, int projection) {
  auto staged = std::make_unique<Staged>();
  staged->mesh.Resize(hand.rows, hand.columns);
  for (int i = 0; i < hand.rows; ++i)
    for (int j = 0; j < hand.columns; ++j) {
      const Vec3 p = hand.point(i, j);
      staged->mesh.At(i, j) = {p.x, p.y, p.z, false, 0};
      staged->rotated.push_back(p);
    }
  ProjectScene(staged->mesh, projection);
  DepthList list;
  BuildDepthList(staged->mesh, list);
  ScaleScene(staged->mesh, hand.scale);
  ListFacets(staged->mesh, list, SetupColorRamp(0), ColorSource{}, FacetOptions{}, 0, kCentre, kWidth, kHeight, nullptr,
             staged->facets);
  for (PaintedFacet& facet : staged->facets) hand.style(facet);
  staged->scene = {&staged->mesh, &staged->rotated, projection, hand.scale, kCentre};
  return staged;
}

Picture Draw(const HandScene& hand, int projection, DepthOptions options, BandWorkers* workers = nullptr) {
  const std::unique_ptr<Staged> staged = Stage(hand, projection);
  Picture picture;
  DepthPainter painter;
  painter.Paint({picture.pixels.data(), kWidth, kHeight, kWidth}, staged->facets, {}, staged->scene, options, kBlack,
                {}, workers);
  return picture;
}

// The facets split where they cross and painted one over the other.
Picture DrawSplit(const HandScene& hand, int projection) {
  const std::unique_ptr<Staged> staged = Stage(hand, projection);
  return {PaintPolygons(SplitCrossingFacets(staged->facets, staged->scene), kWidth, kHeight, kBlack)};
}

// Where a model point lands, in pixels from the centre.
double ScreenX(Vec3 p, int projection, double scale) {
  ProjectPoint(p.x, p.y, p.z, projection);
  return p.x * scale;
}

// Two planes through the line x = y = 5: A (y = x, red) nearer on its left,
// B (y = 10 - x, blue) nearer on its right. Their facets are long and cut
// at different places, so no order of whole facets draws the crossing, and
// in the central projection a depth taken linearly across the picture puts
// it 16 pixels off.
HandScene CrossingPlanes() {
  return {3, 4,
          [](int i, int j) {
            // Columns 0 and 1 hold A, 2 and 3 B; the facets between join them along the top.
            const double kA[] = {-20, -15, 20}, kB[] = {-20, 10, 20}, kZ[] = {-20, 20, 20, -20};
            const double x = j < 2 ? kA[i] : kB[i];
            return Vec3{x, j < 2 ? x : 10 - x, kZ[j]};
          },
          [](PaintedFacet& f) {
            f.brush = f.pen = f.column == 0 ? kRed : f.column == 2 ? kBlue : kGreen;
            f.edges = 0;
          },
          4};
}

TEST(DepthPainter, TwoPlanesMeetAtTheirLine) {
  // The depth painter, smoothed and not, and the facets split for a vector
  // picture.
  for (int projection : kProjections)
    for (int way : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << kProjectionNames[projection]
                                      << (way == 1   ? ", smooth"
                                          : way == 2 ? ", split"
                                                     : ""));
      const Picture picture =
          way == 2 ? DrawSplit(CrossingPlanes(), projection) : Draw(CrossingPlanes(), projection, {true, way == 1});
      // The row through the centre: both planes cover it from -45 to 45 pixels.
      const double line = ScreenX({5, 5, 0}, projection, 4);
      for (int dx = -45; dx <= 45; ++dx) {
        if (std::fabs(dx - line) < 1.5) continue;
        SCOPED_TRACE(dx);
        EXPECT_EQ(picture.At(dx, 0), dx < line ? kRed : kBlue);
      }
    }
}

// A facet of its own (yellow, its outline green) that the eye sees edge-on,
// in front of or behind a plane facing the eye (blue, no outline); its
// corners all land on the centre column.
HandScene EdgeOn(int projection, bool inFront) {
  return {3, 4,
          [=](int i, int j) {
            if (j < 2) {
              const double kX[] = {-20, -7, 20};
              return Vec3{kX[i], 10, j == 0 ? -20.0 : 20.0};
            }
            const double y = (inFront ? -10 : 20) + 5 * i;
            const double x = projection == kCavalier ? -y * std::sqrt(2.0) / 4 : 0;
            return Vec3{x, y, j == 2 ? 15.0 : -15.0};
          },
          [](PaintedFacet& f) {
            f.brush = f.column == 0 ? kBlue : f.column == 2 ? kYellow : kRed;
            f.pen = kGreen;
            if (f.column != 2) f.edges = 0;
          },
          3};
}

TEST(DepthPainter, AFacetSeenEdgeOnIsALine) {
  for (int projection : kProjections)
    for (bool inFront : {true, false})
      for (bool smooth : {false, true}) {
        SCOPED_TRACE(testing::Message() << kProjectionNames[projection] << (inFront ? ", in front" : ", behind")
                                        << (smooth ? ", smooth" : ""));
        const Picture picture = Draw(EdgeOn(projection, inFront), projection, {true, smooth});
        for (int dy = -20; dy <= 20; dy += 5)
          for (int dx = -40; dx <= 40; ++dx) {
            SCOPED_TRACE(testing::Message() << dx << "," << dy);
            const std::uint32_t pixel = picture.At(dx, dy);
            if (std::abs(dx) >= 2 || (!inFront && !smooth)) {
              EXPECT_EQ(pixel, kBlue);
            } else if (dx == 0 && inFront) {
              // Smoothed, the line may fall between two columns and blend into both.
              if (!smooth) {
                EXPECT_EQ(pixel, kGreen);
              }
              EXPECT_NE(pixel, kBlue);
            }
          }
      }
}

// A sphere of radius 10 (red) inside one of radius 20 (blue, black grid),
// both in one mesh: the columns run over the inner from pole to pole and
// back over the outer, joined at the north poles by facets seen edge-on
// (green). The inner grid lines are red, or black where a picture may let a
// line reach half a pixel past the piece it bounds, as a vector picture's
// strokes do.
HandScene Spheres(bool innerLines = true) {
  constexpr int kLongitudes = 12, kLatitudes = 8;
  return {kLongitudes + 1, 2 * kLatitudes + 2,
          [](int i, int j) {
            const bool inner = j <= kLatitudes;
            const double radius = inner ? 10 : 20;
            const double latitude = std::numbers::pi * (inner ? -0.5 + double(j) / kLatitudes
                                                              : 0.5 - double(j - kLatitudes - 1) / kLatitudes);
            const double longitude = 2 * std::numbers::pi * i / kLongitudes;
            return Vec3{radius * std::cos(latitude) * std::cos(longitude),
                        radius * std::cos(latitude) * std::sin(longitude), radius * std::sin(latitude)};
          },
          [=](PaintedFacet& f) {
            f.brush = f.pen = f.column < kLatitudes ? kRed : f.column == kLatitudes ? kGreen : kBlue;
            if (f.column > kLatitudes || !innerLines) f.pen = kBlack;
          },
          2.5};
}

TEST(DepthPainter, ASphereInsideALargerOneIsHidden) {
  // On black, with black grid lines, any red or green at all is the inside showing.
  for (int projection : kProjections)
    for (int way : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << kProjectionNames[projection]
                                      << (way == 1   ? ", smooth"
                                          : way == 2 ? ", split"
                                                     : ""));
      const Picture picture =
          way == 2 ? DrawSplit(Spheres(false), projection) : Draw(Spheres(), projection, {true, way == 1});
      int inside = 0, outer = 0;
      for (std::uint32_t pixel : picture.pixels) {
        inside += (pixel & 0xFFFF00) != 0;
        outer += pixel == kBlue;
      }
      // Split pieces meet at corners cut by different planes, so a pixel
      // centre on such a seam may fall between them, once or twice.
      EXPECT_LE(inside, way == 2 ? 2 : 0);
      EXPECT_GT(outer, 3000);
    }
}

// A sphere of so many facets that several workers take them apart.
HandScene FineSphere() {
  constexpr int kSteps = 24;
  return {kSteps + 1, kSteps + 1,
          [](int i, int j) {
            const double latitude = std::numbers::pi * (double(j) / kSteps - 0.5);
            const double longitude = 2 * std::numbers::pi * i / kSteps;
            return Vec3{20 * std::cos(latitude) * std::cos(longitude), 20 * std::cos(latitude) * std::sin(longitude),
                        20 * std::sin(latitude)};
          },
          [](PaintedFacet& f) {
            f.brush = (f.row + f.column) % 2 ? kRed : kBlue;
            f.pen = kBlack;
          },
          2.5};
}

TEST(DepthPainter, BandsOnSeveralThreadsPaintThePictureOfOne) {
  BandWorkers workers(3);
  const HandScene kScenes[] = {CrossingPlanes(), EdgeOn(kCentral, true), Spheres(), FineSphere()};
  for (const HandScene& scene : kScenes)
    for (int projection : kProjections)
      for (DepthOptions options : {DepthOptions{true, false}, DepthOptions{true, true}, DepthOptions{false, true}}) {
        SCOPED_TRACE(testing::Message() << kProjectionNames[projection] << options.exact << options.smooth);
        EXPECT_EQ(Draw(scene, projection, options, &workers).pixels, Draw(scene, projection, options).pixels);
      }
}

// A quadrilateral, red on black without an outline, its sides slanted so that
// they cross pixels at many places, its corners at different depths. Smoothed,
// each pixel is red by the share of its 2 x 2 samples (at a quarter pixel
// each way from its centre) that lie inside it as the projection
// places its corners: counted here from the corners alone.
TEST(DepthPainter, SmoothedEdgesBlendByTheShareOfSamplesInside) {
  constexpr double kScale = 2;
  const Vec3 kCorners[4] = {{-14.3, 0, -1.9}, {2.1, 3, -11.35}, {13.45, -2, 1.2}, {-1.6, 5, 12.05}};
  // A 3 x 3 grid over it, since the depth list walks the inner points; its
  // sides stay the straight lines between the corners.
  const HandScene quad{3, 3,
                       [&](int i, int j) {
                         const double s = i / 2.0, t = j / 2.0;
                         const double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
                         Vec3 p{0, 0, 0};
                         for (int k = 0; k < 4; ++k) {
                           p.x += w[k] * kCorners[k].x;
                           p.y += w[k] * kCorners[k].y;
                           p.z += w[k] * kCorners[k].z;
                         }
                         return p;
                       },
                       [](PaintedFacet& f) {
                         f.brush = f.pen = kRed;
                         f.edges = 0;
                       },
                       kScale};
  for (int projection : kProjections)
    for (bool exact : {true, false}) {
      SCOPED_TRACE(testing::Message() << kProjectionNames[projection] << (exact ? ", exact" : ""));
      // The corners in pixels from the centre, z up.
      double x[4], y[4];
      for (int k = 0; k < 4; ++k) {
        double px = kCorners[k].x, pz = kCorners[k].z;
        ProjectPoint(px, kCorners[k].y, pz, projection);
        x[k] = px * kScale;
        y[k] = -pz * kScale;
      }
      // How far a point lies inside each side, in pixels; the corners turn
      // one way round, whichever the projection.
      const double turn = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]) > 0 ? 1 : -1;
      const auto inside = [&](double px, double py, bool& close) {
        bool in = true;
        for (int k = 0; k < 4; ++k) {
          const int n = (k + 1) % 4;
          const double side = std::hypot(x[n] - x[k], y[n] - y[k]);
          const double d = turn * ((x[n] - x[k]) * (py - y[k]) - (y[n] - y[k]) * (px - x[k])) / side;
          close = close || std::fabs(d) < 0.01;
          in = in && d > 0;
        }
        return in;
      };
      const Picture picture = Draw(quad, projection, {exact, true});
      int shares[5] = {};
      for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
          int count = 0;
          bool close = false;
          for (double sy : {-0.25, 0.25})
            for (double sx : {-0.25, 0.25}) count += inside(dx + sx, dy + sy, close);
          if (close) continue;  // a sample within a hundredth of a pixel of a side: either way is right
          const auto red = static_cast<std::uint32_t>(std::lround(255.0 * count / 4));
          EXPECT_EQ(picture.At(dx, dy), kBlack | red << 16) << dx << "," << dy << ": " << count << " of 4 inside";
          ++shares[count];
        }
      // Each blend shows along the sides several times.
      for (int count : {1, 2, 3}) EXPECT_GE(shares[count], 5) << count << " of 4";
    }
}

// Grid lines, smoothed: a line is two samples wide, the sample columns its
// position rounds to on either side of it, so a line that falls on a pixel
// fills it and one that falls between two fills half of each. Upright green
// lines at many fractions of a pixel over red facets, on black; the rows
// checked lie between the level lines.
TEST(DepthPainter, SmoothedLinesCoverTheSamplesTheyRoundTo) {
  const double kX[] = {-30.95, -20.9, -10.65, -0.37, 10.15, 20.6, 30.8};
  constexpr int kLines = static_cast<int>(std::size(kX));
  const double kZ[] = {-12, 0, 12}, kDepth = 4;
  const HandScene grid{3, kLines,
                       [&](int i, int j) {
                         return Vec3{kX[j], kDepth, kZ[i]};
                       },
                       [](PaintedFacet& f) {
                         f.brush = kRed;
                         f.pen = kGreen;
                       },
                       1};
  for (int projection : kProjections)
    for (bool exact : {true, false}) {
      SCOPED_TRACE(testing::Message() << kProjectionNames[projection] << (exact ? ", exact" : ""));
      // Each line's first sample column, counted from the picture's left;
      // -1 where its position rounds a half either way.
      double at[kLines];
      int firstColumn[kLines];
      for (int j = 0; j < kLines; ++j) {
        double x = kX[j], z = 0;
        ProjectPoint(x, kDepth, z, projection);
        at[j] = kCentre.x + x;
        const double twice = 2 * at[j];
        firstColumn[j] = std::fabs(twice - std::floor(twice) - 0.5) < 0.01 ? -1 : static_cast<int>(std::lround(twice));
      }
      const Picture picture = Draw(grid, projection, {exact, true});
      for (int dy : {-8, -6, 4, 6, 8}) {
        for (int dx = -40; dx <= 40; ++dx) {
          const int x = kCentre.x + dx;
          int red = 0, green = 0;
          bool unsure = false;
          for (int column : {2 * x, 2 * x + 1}) {
            bool pen = false;
            for (int j = 0; j < kLines; ++j) {
              unsure = unsure || (firstColumn[j] < 0 && std::fabs(at[j] - x) < 1.5);
              pen = pen || column == firstColumn[j] || column == firstColumn[j] + 1;
            }
            const double centre = column / 2.0 - 0.25;
            unsure = unsure || std::fabs(centre - at[0]) < 0.01 || std::fabs(centre - at[kLines - 1]) < 0.01;
            if (pen)
              ++green;
            else if (centre > at[0] && centre < at[kLines - 1])
              ++red;
          }
          if (unsure) continue;
          // Two sample rows alike.
          const auto share = [](int count) { return static_cast<std::uint32_t>(std::lround(255.0 * count / 2)); };
          EXPECT_EQ(picture.At(dx, dy), kBlack | share(red) << 16 | share(green) << 8) << dx << "," << dy;
        }
      }
    }
}

}  // namespace
}  // namespace morvanta::render
