#include "export/surface_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

#include "export/surface_name.h"

namespace morvanta::exports {

namespace {

Vector Minus(const Vector& a, const Vector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Welds points that lie within a tolerance of each other: each point is
// looked for in its own cell of a grid of the tolerance's size and in the
// cells around it.
class Welder {
 public:
  Welder(Vector low, double tolerance) : low_(low), tolerance_(tolerance) {}

  int Add(const Vector& point, std::vector<Vector>& vertices) {
    const Cell cell = CellOf(point);
    for (long dx = -1; dx <= 1; ++dx)
      for (long dy = -1; dy <= 1; ++dy)
        for (long dz = -1; dz <= 1; ++dz) {
          const auto found = cells_.find(Key({cell[0] + dx, cell[1] + dy, cell[2] + dz}));
          if (found == cells_.end()) continue;
          for (int index : found->second)
            if (Near(vertices[index], point)) return index;
        }
    const int index = static_cast<int>(vertices.size());
    vertices.push_back(point);
    cells_[Key(cell)].push_back(index);
    return index;
  }

 private:
  using Cell = std::array<long, 3>;

  Cell CellOf(const Vector& point) const {
    Cell cell;
    for (int c = 0; c < 3; ++c)
      cell[c] = tolerance_ > 0 ? static_cast<long>(std::floor((point[c] - low_[c]) / tolerance_)) : 0;
    return cell;
  }
  // Folded into 21 bits an axis: cells that share a key only share a list,
  // and the distance check tells their points apart.
  static std::uint64_t Key(const Cell& cell) {
    return (static_cast<std::uint64_t>(cell[0]) & 0x1FFFFF) << 42 |
           (static_cast<std::uint64_t>(cell[1]) & 0x1FFFFF) << 21 | (static_cast<std::uint64_t>(cell[2]) & 0x1FFFFF);
  }
  bool Near(const Vector& a, const Vector& b) const {
    for (int c = 0; c < 3; ++c)
      if (std::fabs(a[c] - b[c]) > tolerance_) return false;
    return true;
  }

  Vector low_;
  double tolerance_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

}  // namespace

Vector TriangleNormal(const Vector& a, const Vector& b, const Vector& c) {
  const Vector n = Cross(Minus(b, a), Minus(c, a));
  const double length = Length(n);
  if (!(length > 0)) return {0, 0, 0};
  return {n[0] / length, n[1] / length, n[2] / length};
}

std::vector<std::array<int, 3>> Triangles(const ModelFace& face) {
  const auto& k = face.corners;
  if (face.cornerCount == 3) return {{k[0], k[1], k[2]}};
  return {{k[0], k[1], k[2]}, {k[0], k[2], k[3]}};
}

Vector AreaVector(const ModelFace& face, const std::vector<Vector>& vertices) {
  Vector sum{0, 0, 0};
  for (const auto& [a, b, c] : Triangles(face)) {
    const Vector n = Cross(Minus(vertices[b], vertices[a]), Minus(vertices[c], vertices[a]));
    for (int k = 0; k < 3; ++k) sum[k] += n[k];
  }
  return sum;
}

std::vector<Vector> VertexNormals(const std::vector<ModelFace>& faces, const std::vector<Vector>& vertices) {
  std::vector<Vector> normals(vertices.size(), Vector{0, 0, 0});
  for (const ModelFace& face : faces) {
    const Vector area = AreaVector(face, vertices);
    for (int k = 0; k < face.cornerCount; ++k)
      for (int c = 0; c < 3; ++c) normals[face.corners[k]][c] += area[c];
  }
  // A vertex on no face, or where the faces around it cancel (the seam of a
  // one-sided surface), gets the z axis.
  for (Vector& normal : normals) {
    const double length = Length(normal);
    normal = length > 0 ? Vector{normal[0] / length, normal[1] / length, normal[2] / length} : Vector{0, 0, 1};
  }
  return normals;
}

namespace {

// Whether every edge joins exactly two faces that run along it in opposite
// directions: a closed surface whose faces all wind the same way round.
bool ClosedAndConsistentlyWound(const std::vector<ModelFace>& faces) {
  std::set<std::pair<int, int>> edges;
  for (const ModelFace& face : faces)
    for (int k = 0; k < face.cornerCount; ++k)
      if (!edges.insert({face.corners[k], face.corners[(k + 1) % face.cornerCount]}).second) return false;
  for (const auto& [from, to] : edges)
    if (!edges.contains({to, from})) return false;
  return true;
}

// A closed surface wound consistently has an inside; its signed volume is
// negative when the right-hand rule points into it. An open surface, a
// one-sided one (whose seam meets itself reversed) and one that encloses no
// volume (within the tolerance) have no inside to point away from.
bool EnclosesInsideOut(const SurfaceModel& model, double tolerance) {
  if (!ClosedAndConsistentlyWound(model.faces)) return false;
  double sixVolumes = 0;
  for (const ModelFace& face : model.faces)
    for (const auto& [a, b, c] : Triangles(face)) {
      const Vector n = Cross(model.vertices[b], model.vertices[c]);
      const Vector& p = model.vertices[a];
      sixVolumes += p[0] * n[0] + p[1] * n[1] + p[2] * n[2];
    }
  return sixVolumes / 6 < -tolerance;
}

}  // namespace

SurfaceModel BuildSurfaceModel(const render::ShownScene& shown, const std::array<std::string, 3>& formulas) {
  const render::SurfaceMesh& mesh = shown.model;
  SurfaceModel model;
  model.formulas = formulas;

  Vector low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::max()};
  Vector high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
              std::numeric_limits<double>::lowest()};
  for (int i = 0; i < mesh.Rows(); ++i)
    for (int j = 0; j < mesh.Columns(); ++j) {
      const render::MeshPoint& p = mesh.At(i, j);
      const Vector v{p.x, p.y, p.z};
      for (int c = 0; c < 3; ++c) {
        low[c] = std::min(low[c], v[c]);
        high[c] = std::max(high[c], v[c]);
      }
    }
  double extent = 0;
  for (int c = 0; c < 3; ++c) extent = std::max(extent, high[c] - low[c]);
  const double tolerance = kWeldTolerance * extent;

  Welder welder(low, tolerance);
  std::vector<int> vertexOf(static_cast<std::size_t>(mesh.Rows()) * mesh.Columns());
  for (int i = 0; i < mesh.Rows(); ++i)
    for (int j = 0; j < mesh.Columns(); ++j) {
      const render::MeshPoint& p = mesh.At(i, j);
      vertexOf[static_cast<std::size_t>(i) * mesh.Columns() + j] = welder.Add({p.x, p.y, p.z}, model.vertices);
    }

  // A face whose area is below this is a line or a point.
  const double leastArea = tolerance * extent;
  const int facetColumns = mesh.Columns() - 1;
  for (int i = 0; i + 1 < mesh.Rows(); ++i)
    for (int j = 0; j < facetColumns; ++j) {
      const int grid[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
      // The corners in facet order, welded ones once.
      ModelFace face{{}, 0, shown.facetColors[static_cast<std::size_t>(i) * facetColumns + j]};
      for (const auto& [r, c] : grid) {
        const int vertex = vertexOf[static_cast<std::size_t>(r) * mesh.Columns() + c];
        if (face.cornerCount > 0 && face.corners[face.cornerCount - 1] == vertex) continue;
        face.corners[face.cornerCount++] = vertex;
      }
      if (face.cornerCount > 1 && face.corners[face.cornerCount - 1] == face.corners[0]) --face.cornerCount;
      if (face.cornerCount < 3) continue;
      if (!(Length(AreaVector(face, model.vertices)) > leastArea)) continue;
      model.faces.push_back(face);
    }
  if (EnclosesInsideOut(model, kVolumeTolerance * extent * extent * extent))
    for (ModelFace& face : model.faces) std::reverse(face.corners.begin() + 1, face.corners.begin() + face.cornerCount);

  model.normals = VertexNormals(model.faces, model.vertices);
  return model;
}

std::string DescribeFormulas(const SurfaceModel& model) { return SurfaceName(model.formulas); }

}  // namespace morvanta::exports
