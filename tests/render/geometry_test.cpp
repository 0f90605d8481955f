#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "formula/tokens.h"
#include "render/geometry.h"

namespace morvanta::render {
namespace {

using std::numbers::pi;
constexpr double L = formula::ValueLimit;

struct Point {
  double x, y, z;
};

SurfaceMesh OnePoint(Point p) {
  SurfaceMesh mesh;
  mesh.Resize(1, 1);
  mesh.At(0, 0).x = p.x;
  mesh.At(0, 0).y = p.y;
  mesh.At(0, 0).z = p.z;
  return mesh;
}

void ExpectPoint(const SurfaceMesh& mesh, Point expected, double tolerance = 1e-12) {
  EXPECT_NEAR(mesh.At(0, 0).x, expected.x, tolerance);
  EXPECT_NEAR(mesh.At(0, 0).y, expected.y, tolerance);
  EXPECT_NEAR(mesh.At(0, 0).z, expected.z, tolerance);
}

TEST(RotateScene, TurnsAboutZThenYThenX) {
  struct Case {
    double degreesX, degreesY, degreesZ;
    Point in, out;
  };
  const Case kCases[] = {
      {0, 0, 0, {1, 2, 3}, {1, 2, 3}},  {0, 0, 90, {1, 0, 0}, {0, 1, 0}},
      {0, 90, 0, {1, 0, 0}, {0, 0, 1}}, {0, 90, 0, {0, 0, 1}, {-1, 0, 0}},
      {90, 0, 0, {0, 1, 0}, {0, 0, 1}}, {30, 45, 60, {1, 2, 3}, {-2.992512, 0.990961, 2.015656}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.degreesX << " " << c.degreesY << " " << c.degreesZ);
    SceneSettings settings;
    settings.angleX = c.degreesX * pi / 180;
    settings.angleY = c.degreesY * pi / 180;
    settings.angleZ = c.degreesZ * pi / 180;
    SurfaceMesh mesh = OnePoint(c.in);
    RotateScene(mesh, settings, kByX);
    ExpectPoint(mesh, c.out, 1e-6);
  }
}

TEST(RotateScene, BoundsStartAtZeroAndColorValuesFollowTheColoring) {
  SurfaceMesh mesh;
  mesh.Resize(2, 3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      mesh.At(i, j).x = 2 + i + j;  // 2 .. 5
      mesh.At(i, j).y = -1;
      mesh.At(i, j).z = 0;
    }
  SceneSettings settings;
  settings.timeIndex = 7;
  const SceneBounds b = RotateScene(mesh, settings, kByX);
  EXPECT_EQ(b.minX, 0);
  EXPECT_EQ(b.maxX, 5);
  EXPECT_EQ(b.minY, -1);
  EXPECT_EQ(b.maxY, 0);
  EXPECT_EQ(mesh.At(1, 2).colorValue, 5);

  const std::pair<int, double> kByColoring[] = {{kByY, -1}, {kByZ, 0}, {kByU, 1}, {kByV, 2}, {kByT, 7}, {9, 0}};
  for (const auto& [coloring, value] : kByColoring) {
    RotateScene(mesh, settings, coloring);
    EXPECT_EQ(mesh.At(1, 2).colorValue, value) << coloring;
  }
}

TEST(RotateScene, ClampsToTheValueLimit) {
  SceneSettings settings;
  settings.angleZ = pi / 4;
  SurfaceMesh mesh = OnePoint({L, L, 0});
  RotateScene(mesh, settings, kByX);
  EXPECT_EQ(mesh.At(0, 0).y, L);
}

TEST(ProjectScene, ThreeProjections) {
  struct Case {
    int projection;
    Point in, out;
  };
  const double s = std::sqrt(2.0) / 4;
  const Case kCases[] = {
      {kOrthogonal, {3, 99, -2}, {3, 99, -2}},
      {kCentral, {3, 0, -2}, {3, 0, -2}},
      {kCentral, {4, 50, -2}, {2, 50, -1}},
      {kCentral, {0, -50, -2}, {L, -50, -L}},  // at the eye counts as behind it
      {kCentral, {-3, -70, 0}, {-L, -70, L}},
      {kCentral, {1, -49.9999999999, 1}, {L, -49.9999999999, L}},
      {kCavalier, {0, 1, 0}, {s, 1, s}},
      {7, {3, 99, -2}, {3, 99, -2}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.projection << " (" << c.in.x << "," << c.in.y << "," << c.in.z << ")");
    SurfaceMesh mesh = OnePoint(c.in);
    ProjectScene(mesh, c.projection);
    ExpectPoint(mesh, c.out);
  }
}

TEST(ScaleScene, ScalesXAndZOnly) {
  SurfaceMesh mesh = OnePoint({1, 7, -2});
  ScaleScene(mesh, 50);
  ExpectPoint(mesh, {50, 7, -100});

  mesh = OnePoint({1e6, 0, -1e6});
  ScaleScene(mesh, 1e6);
  ExpectPoint(mesh, {L, 0, -L});

  mesh = OnePoint({0, 0, 1});
  ScaleScene(mesh, INFINITY);
  ExpectPoint(mesh, {0, 0, L});
}

}  // namespace
}  // namespace morvanta::render
