#include "render/facet_parts.h"

#include <array>

#include "render/geometry.h"

namespace morvanta::render {

namespace {

// The central projection cuts facets off this close to the eye.
constexpr double kNearest = -EyeDistance + 0.5;

// Where the segment from p to q passes the nearest depth.
Vec3 Between(const Vec3& p, const Vec3& q) {
  const double t = (kNearest - p.y) / (q.y - p.y);
  return Vec3{p.x + t * (q.x - p.x), kNearest, p.z + t * (q.z - p.z)};
}

}  // namespace

double DepthKey(double y, int projection) { return projection == kCentral ? -1 / (EyeDistance + y) : y; }

FacetParts::FacetParts(const PaintedFacet& facet, const DepthScene& scene, bool unrounded) : scene_(scene) {
  const SurfaceMesh& mesh = *scene.mesh;
  for (int k = 0; k < 4; ++k) {
    const int i = facet.row + kCorners[k][0], j = facet.column + kCorners[k][1];
    const MeshPoint& p = mesh.At(i, j);
    corners_[k] = unrounded ? DepthVertex{scene.centre.x + p.x, scene.centre.y - p.z, 0}
                            : DepthVertex{double(facet.corners[k].x), double(facet.corners[k].y), 0};
    corners_[k].key = DepthKey(p.y, scene.projection);
    if (scene.projection == kCentral) {
      rotated_[k] = (*scene.rotated)[static_cast<std::size_t>(i) * mesh.Columns() + j];
      allInFront_ = allInFront_ && rotated_[k].y > kNearest;
    }
  }
}

DepthVertex FacetParts::Project(const Vec3& p) const {
  double x = p.x, z = p.z;
  ProjectPoint(x, p.y, z, kCentral);
  return {scene_.centre.x + ClampCoordinate(x * scene_.scale), scene_.centre.y - ClampCoordinate(z * scene_.scale),
          DepthKey(p.y, kCentral)};
}

int FacetParts::Triangles(FacetPart out[2]) const {
  // The sides of the facet the triangles' edges lie on.
  constexpr std::array<int, 3> kTriangles[2] = {{0, 1, 2}, {0, 2, 3}};
  constexpr int kSides[2][3] = {{0, 1, -1}, {-1, 2, 3}};
  int parts = 0;
  for (int t = 0; t < 2; ++t) {
    const std::array<int, 3>& triangle = kTriangles[t];
    FacetPart& part = out[parts];
    part = FacetPart{};
    for (int k = 0; k < 3; ++k) {
      const int c = triangle[k], d = triangle[(k + 1) % 3];
      const bool front = allInFront_ || rotated_[c].y > kNearest;
      const bool nextFront = allInFront_ || rotated_[d].y > kNearest;
      if (front) {
        part.side[part.count] = kSides[t][k];
        part.v[part.count++] = corners_[c];
      }
      if (front != nextFront) {
        // From a cut, the edge runs along the cut or on to the next corner.
        part.side[part.count] = front ? -1 : kSides[t][k];
        part.v[part.count++] = Project(Between(rotated_[c], rotated_[d]));
      }
    }
    if (part.count >= 3) ++parts;
  }
  return parts;
}

bool FacetParts::Side(int k, DepthVertex& a, DepthVertex& b) const {
  const int l = (k + 1) & 3;
  if (allInFront_) {
    a = corners_[k];
    b = corners_[l];
    return true;
  }
  const Vec3 &p = rotated_[k], &q = rotated_[l];
  if (p.y <= kNearest && q.y <= kNearest) return false;
  a = p.y > kNearest ? corners_[k] : Project(Between(q, p));
  b = q.y > kNearest ? corners_[l] : Project(Between(p, q));
  return true;
}

}  // namespace morvanta::render
