#include "export/solid_shell.h"

#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace morvanta::exports {

namespace {

// Corner k of face f on the side s (0 along the normal, 1 against it), as
// one number: the sheets' vertices before those that coincide are joined.
struct CornerIndex {
  std::vector<int> first;  // of each face's corners
  int Of(int face, int k, int side) const { return 2 * (first[face] + k) + side; }
};

class Joins {
 public:
  explicit Joins(int count) : parent_(static_cast<std::size_t>(count)) { std::iota(parent_.begin(), parent_.end(), 0); }
  int Root(int k) {
    while (parent_[k] != k) k = parent_[k] = parent_[parent_[k]];
    return k;
  }
  void Join(int a, int b) { parent_[Root(a)] = Root(b); }

 private:
  std::vector<int> parent_;
};

struct EdgeUse {
  int face, k;  // the edge runs from corner k to corner k + 1 of the face
  int from;     // the vertex it starts at
};

int Next(const ModelFace& face, int k) { return (k + 1) % face.cornerCount; }

}  // namespace

SurfaceModel SolidShell(const SurfaceModel& surface, double thickness) {
  const std::vector<ModelFace>& faces = surface.faces;
  CornerIndex index;
  int corners = 0;
  for (const ModelFace& face : faces) {
    index.first.push_back(corners);
    corners += face.cornerCount;
  }
  std::map<std::pair<int, int>, std::vector<EdgeUse>> edges;
  for (int f = 0; f < static_cast<int>(faces.size()); ++f)
    for (int k = 0; k < faces[f].cornerCount; ++k) {
      const int a = faces[f].corners[k], b = faces[f].corners[Next(faces[f], k)];
      edges[std::minmax(a, b)].push_back({f, k, a});
    }

  // Two faces on an edge share its two vertices on each side. Where they
  // run along it the same way, one of them is turned against the other (a
  // one-sided seam), and each side of the one goes on as the other side of
  // the other.
  Joins joins(2 * corners);
  std::vector<EdgeUse> walls;
  for (const auto& [edge, uses] : edges) {
    if (uses.size() != 2) {
      walls.insert(walls.end(), uses.begin(), uses.end());
      continue;
    }
    const EdgeUse& one = uses[0];
    const EdgeUse& other = uses[1];
    const bool turned = one.from == other.from;
    // The corners of `other` at the vertices where `one`'s edge starts and ends.
    const int otherAtFrom = turned ? other.k : Next(faces[other.face], other.k);
    const int otherAtTo = turned ? Next(faces[other.face], other.k) : other.k;
    for (int side = 0; side < 2; ++side) {
      const int otherSide = turned ? 1 - side : side;
      joins.Join(index.Of(one.face, one.k, side), index.Of(other.face, otherAtFrom, otherSide));
      joins.Join(index.Of(one.face, Next(faces[one.face], one.k), side), index.Of(other.face, otherAtTo, otherSide));
    }
  }

  // Each joined set of corners is a vertex of the solid: its surface vertex
  // moved along the sum of the area vectors of its faces, each turned to its
  // side.
  std::vector<Vector> direction(static_cast<std::size_t>(2 * corners), Vector{0, 0, 0});
  std::vector<int> vertexOf(static_cast<std::size_t>(2 * corners), -1);
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    const Vector area = AreaVector(faces[f], surface.vertices);
    for (int k = 0; k < faces[f].cornerCount; ++k)
      for (int side = 0; side < 2; ++side) {
        Vector& sum = direction[joins.Root(index.Of(f, k, side))];
        for (int c = 0; c < 3; ++c) sum[c] += side == 0 ? area[c] : -area[c];
      }
  }
  SurfaceModel solid;
  solid.formulas = surface.formulas;
  const double half = thickness / 2;
  for (int f = 0; f < static_cast<int>(faces.size()); ++f)
    for (int k = 0; k < faces[f].cornerCount; ++k)
      for (int side = 0; side < 2; ++side) {
        const int root = joins.Root(index.Of(f, k, side));
        if (vertexOf[root] >= 0) continue;
        const Vector& d = direction[root];
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // Where the faces around a vertex cancel, the surface's own normal
        // (the z axis where that cancels too) keeps the point a number.
        const Vector& fallback = surface.normals[faces[f].corners[k]];
        const double sign = side == 0 ? 1 : -1;
        const Vector unit = length > 0 ? Vector{d[0] / length, d[1] / length, d[2] / length}
                                       : Vector{sign * fallback[0], sign * fallback[1], sign * fallback[2]};
        const Vector& p = surface.vertices[faces[f].corners[k]];
        vertexOf[root] = static_cast<int>(solid.vertices.size());
        solid.vertices.push_back({p[0] + half * unit[0], p[1] + half * unit[1], p[2] + half * unit[2]});
      }
  const auto vertex = [&](int f, int k, int side) { return vertexOf[joins.Root(index.Of(f, k, side))]; };

  // The sheet along the normals winds as the surface, the other the
  // opposite way round; a wall turns the edge's way against its face's.
  for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
    const ModelFace& face = faces[f];
    ModelFace along{{}, face.cornerCount, face.color}, against{{}, face.cornerCount, face.color};
    for (int k = 0; k < face.cornerCount; ++k) {
      along.corners[k] = vertex(f, k, 0);
      against.corners[face.cornerCount - 1 - k] = vertex(f, k, 1);
    }
    solid.faces.push_back(along);
    solid.faces.push_back(against);
  }
  for (const EdgeUse& wall : walls) {
    const int next = Next(faces[wall.face], wall.k);
    solid.faces.push_back({{vertex(wall.face, next, 0), vertex(wall.face, wall.k, 0), vertex(wall.face, wall.k, 1),
                            vertex(wall.face, next, 1)},
                           4,
                           faces[wall.face].color});
  }
  solid.normals = VertexNormals(solid.faces, solid.vertices);
  return solid;
}

}  // namespace morvanta::exports
