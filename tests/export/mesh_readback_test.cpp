// The three mesh files read back into triangles by readers of their own (OBJ
// text, binary STL, binary PLY with its header read property by property),
// every index resolved against the vertices, and held against one reference:
// the grid the scene sampled, and the surface's own outward direction. A
// closed surface faces outward; an open one keeps its grid's winding.
#include <QList>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

#include "export/obj_export.h"
#include "export/ply_export.h"
#include "export/solid_shell.h"
#include "export/still_export.h"
#include "export/stl_export.h"
#include "export/surface_model.h"
#include "tests/export/export_fixture.h"

namespace morvanta::exports {
namespace {

using Point = std::array<double, 3>;

struct Corner {
  Point position;
  std::optional<Point> normal;  // OBJ gives each corner one
};
struct Triangle {
  std::array<Corner, 3> corners;
  std::optional<Point> normal;  // STL gives each triangle one
};

Point Sub(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point CrossOf(const Point& a, const Point& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point Unit(const Point& a) {
  const double length = std::sqrt(Dot(a, a));
  return {a[0] / length, a[1] / length, a[2] / length};
}
Point WindingNormal(const Triangle& t) {
  return CrossOf(Sub(t.corners[1].position, t.corners[0].position), Sub(t.corners[2].position, t.corners[0].position));
}

// --- OBJ: "v", "vn" and "f" lines; a corner is v, v/vt, v//vn or v/vt/vn,
// counted from 1, or from the end when negative; a polygon is a fan.
std::vector<Triangle> ReadObj(const QByteArray& text) {
  std::vector<Point> positions, normals;
  std::vector<Triangle> triangles;
  const auto resolve = [](const QByteArray& index, std::size_t count) -> std::size_t {
    bool ok = false;
    const long n = index.toLong(&ok);
    const std::size_t magnitude = static_cast<std::size_t>(n < 0 ? -n : n);
    if (!ok || n == 0 || magnitude > count) throw std::runtime_error("OBJ index out of range: " + index.toStdString());
    return n > 0 ? magnitude - 1 : count - magnitude;
  };
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray& kind = words.front();
    if (kind == "v" || kind == "vn") {
      if (words.size() != 4) throw std::runtime_error("OBJ vector of " + std::to_string(words.size() - 1));
      (kind == "v" ? positions : normals).push_back({words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
    } else if (kind == "f") {
      std::vector<Corner> polygon;
      for (qsizetype k = 1; k < words.size(); ++k) {
        const QList<QByteArray> parts = words[k].split('/');
        Corner corner{positions.at(resolve(parts[0], positions.size())), std::nullopt};
        if (parts.size() == 3) corner.normal = normals.at(resolve(parts[2], normals.size()));
        polygon.push_back(corner);
      }
      for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
        triangles.push_back({{polygon[0], polygon[k], polygon[k + 1]}, std::nullopt});
    }
  }
  return triangles;
}

// --- Binary STL: 80 bytes, a count, then per triangle a normal, three
// corners and two bytes, all little-endian.
float FloatAt(const QByteArray& bytes, qsizetype at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("file ends early");
  const quint32 raw = qFromLittleEndian<quint32>(bytes.constData() + at);
  float value;
  std::memcpy(&value, &raw, 4);
  return value;
}
Point PointAt(const QByteArray& bytes, qsizetype at) {
  return {FloatAt(bytes, at), FloatAt(bytes, at + 4), FloatAt(bytes, at + 8)};
}

std::vector<Triangle> ReadStl(const QByteArray& bytes) {
  if (bytes.size() < 84 || bytes.startsWith("solid")) throw std::runtime_error("not a binary STL");
  const quint32 count = qFromLittleEndian<quint32>(bytes.constData() + 80);
  if (bytes.size() != 84 + 50 * static_cast<qint64>(count)) throw std::runtime_error("STL size and count disagree");
  std::vector<Triangle> triangles;
  for (quint32 k = 0; k < count; ++k) {
    const qsizetype at = 84 + 50 * static_cast<qsizetype>(k);
    Triangle t;
    t.normal = PointAt(bytes, at);
    for (int c = 0; c < 3; ++c) t.corners[c].position = PointAt(bytes, at + 12 + 12 * c);
    triangles.push_back(t);
  }
  return triangles;
}

// --- Binary little-endian PLY: the header names the elements and their
// properties in order; the vertex's x, y, z and the face's vertex_indices
// are found by name, whatever else is stored.
struct PlyProperty {
  QByteArray name, type, countType;  // countType only for a list
};
struct PlyElement {
  QByteArray name;
  long count = 0;
  std::vector<PlyProperty> properties;
};

int SizeOf(const QByteArray& type) {
  static const std::map<QByteArray, int> kSizes = {
      {"char", 1},  {"uchar", 1},   {"int8", 1},   {"uint8", 1},   {"short", 2}, {"ushort", 2},
      {"int16", 2}, {"uint16", 2},  {"int", 4},    {"uint", 4},    {"int32", 4}, {"uint32", 4},
      {"float", 4}, {"float32", 4}, {"double", 8}, {"float64", 8},
  };
  const auto found = kSizes.find(type);
  if (found == kSizes.end()) throw std::runtime_error("PLY type " + type.toStdString());
  return found->second;
}

double NumberAt(const QByteArray& bytes, qsizetype at, const QByteArray& type) {
  if (at + SizeOf(type) > bytes.size()) throw std::runtime_error("file ends early");
  const char* p = bytes.constData() + at;
  if (type == "float" || type == "float32") return FloatAt(bytes, at);
  if (type == "double" || type == "float64") {
    const quint64 raw = qFromLittleEndian<quint64>(p);
    double value;
    std::memcpy(&value, &raw, 8);
    return value;
  }
  if (type == "char" || type == "int8") return static_cast<qint8>(*p);
  if (type == "uchar" || type == "uint8") return static_cast<quint8>(*p);
  if (type == "short" || type == "int16") return qFromLittleEndian<qint16>(p);
  if (type == "ushort" || type == "uint16") return qFromLittleEndian<quint16>(p);
  if (type == "int" || type == "int32") return qFromLittleEndian<qint32>(p);
  return qFromLittleEndian<quint32>(p);
}

std::vector<Triangle> ReadPly(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf("end_header\n");
  if (!bytes.startsWith("ply\n") || end < 0) throw std::runtime_error("no PLY header");
  std::vector<PlyElement> elements;
  for (const QByteArray& line : bytes.left(end).split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words[0] == "format" && words.value(1) != "binary_little_endian") throw std::runtime_error("PLY format");
    if (words[0] == "element") elements.push_back({words.value(1), words.value(2).toLong(), {}});
    if (words[0] == "property" && words.value(1) == "list")
      elements.back().properties.push_back({words.value(4), words.value(3), words.value(2)});
    else if (words[0] == "property")
      elements.back().properties.push_back({words.value(2), words.value(1), {}});
  }
  std::vector<Point> vertices;
  std::vector<std::vector<long>> faces;
  qsizetype at = end + 11;
  for (const PlyElement& element : elements)
    for (long item = 0; item < element.count; ++item) {
      Point position{};
      std::vector<long> indices;
      for (const PlyProperty& property : element.properties) {
        if (!property.countType.isEmpty()) {
          const long count = static_cast<long>(NumberAt(bytes, at, property.countType));
          at += SizeOf(property.countType);
          for (long k = 0; k < count; ++k, at += SizeOf(property.type))
            if (property.name == "vertex_indices")
              indices.push_back(static_cast<long>(NumberAt(bytes, at, property.type)));
          continue;
        }
        const double value = NumberAt(bytes, at, property.type);
        at += SizeOf(property.type);
        if (property.name == "x") position[0] = value;
        if (property.name == "y") position[1] = value;
        if (property.name == "z") position[2] = value;
      }
      if (element.name == "vertex") vertices.push_back(position);
      if (element.name == "face") faces.push_back(indices);
    }
  if (at != bytes.size()) throw std::runtime_error("PLY body and header disagree");
  std::vector<Triangle> triangles;
  for (const std::vector<long>& face : faces)
    for (std::size_t k = 1; k + 1 < face.size(); ++k) {
      Triangle t;
      const long corners[3] = {face[0], face[k], face[k + 1]};
      for (int c = 0; c < 3; ++c) t.corners[c].position = vertices.at(static_cast<std::size_t>(corners[c]));
      triangles.push_back(t);
    }
  return triangles;
}

// --- The reference: every facet of the sampled grid as its two triangles on
// its first corner, a corner that meets the one before it (a pole) taken
// once, and each triangle as a set of corners, whichever way round.
std::vector<std::array<Point, 3>> GridTriangles(const document::Scene& scene) {
  const std::optional<render::ShownScene> shown = scene.renderer.ResampleShown();
  const render::SurfaceMesh& grid = shown->model;
  const auto at = [&grid](int i, int j) {
    const render::MeshPoint& p = grid.At(i, j);
    return Point{p.x, p.y, p.z};
  };
  std::vector<std::array<Point, 3>> triangles;
  for (int i = 0; i + 1 < grid.Rows(); ++i)
    for (int j = 0; j + 1 < grid.Columns(); ++j) {
      const Point q[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      triangles.push_back({q[0], q[1], q[2]});
      triangles.push_back({q[0], q[2], q[3]});
    }
  return triangles;
}

bool Near(const Point& a, const Point& b, double tolerance) {
  for (int c = 0; c < 3; ++c)
    if (std::fabs(a[c] - b[c]) > tolerance) return false;
  return true;
}

bool SameCorners(const Triangle& read, const std::array<Point, 3>& reference, double tolerance) {
  std::array<bool, 3> used{};
  for (const Corner& corner : read.corners) {
    int k = 0;
    while (k < 3 && (used[k] || !Near(corner.position, reference[k], tolerance))) ++k;
    if (k == 3) return false;
    used[k] = true;
  }
  return true;
}

bool Degenerate(const std::array<Point, 3>& t, double tolerance) {
  return Near(t[0], t[1], tolerance) || Near(t[1], t[2], tolerance) || Near(t[0], t[2], tolerance);
}

// Every triangle read is one of the reference, and every reference triangle
// with three distinct corners is read once.
void ExpectTheGrid(const std::vector<Triangle>& read, const document::Scene& scene, double tolerance) {
  std::vector<std::array<Point, 3>> reference = GridTriangles(scene);
  std::erase_if(reference, [tolerance](const auto& t) { return Degenerate(t, tolerance); });
  ASSERT_EQ(read.size(), reference.size());
  std::vector<bool> matched(reference.size());
  for (std::size_t k = 0; k < read.size(); ++k) {
    // Files keep grid order closely, so the search starts near the same place.
    bool found = false;
    for (std::size_t step = 0; step < reference.size() && !found; ++step) {
      const std::size_t r = (k + step) % reference.size();
      if (!matched[r] && SameCorners(read[k], reference[r], tolerance)) found = matched[r] = true;
    }
    ASSERT_TRUE(found) << "triangle " << k << " is not one of the grid";
  }
}

struct ClosedSurface {
  const char* name;
  int example;
  Point (*outward)(const Point&);  // the surface's outward direction at a point on it
  double volume;                   // enclosed by the grid's facets, from the formulas
};

// The torus of tube radius 3 about a circle of radius 6 in the xy plane.
Point AwayFromTheTube(const Point& p) {
  const double ring = std::hypot(p[0], p[1]);
  return Sub(p, {6 * p[0] / ring, 6 * p[1] / ring, 0});
}
Point AwayFromTheCentre(const Point& p) { return p; }

const ClosedSurface kClosedSurfaces[] = {
    // 2 pi^2 R r^2 is 1065.9; the 36 x 36 grid's flat facets cut some of it.
    {"torus", 2, AwayFromTheTube, 1055.14},
    // 4/3 pi 4^3 is 268.1; 36 x 24 facets.
    {"sphere", 73, AwayFromTheCentre, 265.58},
};

struct MeshFile {
  const char* format;
  std::vector<Triangle> (*read)(const SurfaceModel&);
};
const MeshFile kMeshFiles[] = {
    {"OBJ", [](const SurfaceModel& model) { return ReadObj(QByteArray::fromStdString(ObjOf(model))); }},
    {"STL", [](const SurfaceModel& model) { return ReadStl(QByteArray::fromStdString(StlOf(model))); }},
    {"PLY", [](const SurfaceModel& model) { return ReadPly(QByteArray::fromStdString(PlyOf(model))); }},
};

SurfaceModel ModelOf(const document::Scene& scene) {
  return BuildSurfaceModel(*scene.renderer.ResampleShown(),
                           {scene.values.edits[0], scene.values.edits[1], scene.values.edits[2]});
}

double SignedVolume(const std::vector<Triangle>& triangles) {
  double sum = 0;
  for (const Triangle& t : triangles)
    sum += Dot(t.corners[0].position, CrossOf(t.corners[1].position, t.corners[2].position));
  return sum / 6;
}

// Positions from the grid, each triangle wound counterclockwise seen from
// outside, and the normals a file carries agreeing with its winding.
TEST(MeshReadBack, AClosedSurfaceFacesOutwardInEveryFormat) {
  for (const ClosedSurface& surface : kClosedSurfaces) {
    const document::Scene scene = DrawnExample(surface.example);
    const SurfaceModel model = ModelOf(scene);
    for (const MeshFile& file : kMeshFiles) {
      SCOPED_TRACE(std::string(surface.name) + " as " + file.format);
      std::vector<Triangle> triangles;
      try {
        triangles = file.read(model);
      } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what();
        continue;
      }
      ExpectTheGrid(triangles, scene, 1e-5);
      EXPECT_NEAR(SignedVolume(triangles), surface.volume, 0.01);
      int inward = 0, normalsAgainstWinding = 0, normalsInward = 0;
      for (const Triangle& t : triangles) {
        const Point winding = Unit(WindingNormal(t));
        const Point centre = Unit(surface.outward(t.corners[0].position));
        inward += Dot(winding, centre) <= 0;
        if (t.normal) {
          EXPECT_NEAR(Dot(*t.normal, *t.normal), 1, 1e-6);
          normalsAgainstWinding += Dot(*t.normal, winding) < 0.999;
        }
        for (const Corner& corner : t.corners)
          if (corner.normal) {
            EXPECT_NEAR(Dot(*corner.normal, *corner.normal), 1, 1e-9);
            // A vertex normal averages the faces around it, so it leans a
            // little from each; it points out of the surface as they do.
            normalsAgainstWinding += Dot(*corner.normal, winding) < 0.9;
            normalsInward += Dot(*corner.normal, Unit(surface.outward(corner.position))) < 0.99;
          }
      }
      EXPECT_EQ(inward, 0) << "of " << triangles.size() << " triangles";
      EXPECT_EQ(normalsAgainstWinding, 0);
      EXPECT_EQ(normalsInward, 0);
    }
  }
}

// A surface with a border has no inside: its facets keep the grid's turn,
// from (u, v) to (u + 1, v) to (u + 1, v + 1), here +z, though a closed
// surface wound so would be turned round (the signed volume under it is
// negative).
TEST(MeshReadBack, AnOpenSurfaceKeepsTheGridsWinding) {
  const document::Scene plane = DrawnExample(2, render::PixelSize{101, 101}, [](render::ControlValues& values) {
    values.edits = {"u", "v", "-1", "0", "0", "0"};
    values.ranges = {"0", "0", "0", "1", "1", "1"};
    values.spins[0] = values.spins[1] = 4;
  });
  const SurfaceModel model = ModelOf(plane);
  for (const MeshFile& file : kMeshFiles) {
    SCOPED_TRACE(file.format);
    const std::vector<Triangle> triangles = file.read(model);
    ExpectTheGrid(triangles, plane, 1e-6);
    for (const Triangle& t : triangles) {
      EXPECT_GT(WindingNormal(t)[2], 0);
      if (t.normal) {
        EXPECT_EQ(*t.normal, (Point{0, 0, 1}));
      }
      for (const Corner& corner : t.corners)
        if (corner.normal) {
          EXPECT_EQ(*corner.normal, (Point{0, 0, 1}));
        }
    }
  }
}

// --- Meshes finer than the picture's grid, and solid shells.

std::array<std::string, 3> FormulasOf(const document::Scene& scene) {
  return {scene.values.edits[0], scene.values.edits[1], scene.values.edits[2]};
}

std::vector<Triangle> Exported(Format format, const document::Scene& scene, const MeshOptions& options) {
  const std::optional<exports::MeshFile> file = ExportMesh(format, scene.renderer, FormulasOf(scene), options);
  if (!file) throw std::runtime_error("nothing exported");
  return format == Format::kObj   ? ReadObj(file->bytes)
         : format == Format::kStl ? ReadStl(file->bytes)
                                  : ReadPly(file->bytes);
}

// A square of [0, 2] x [0, 1] with a wave on it: its grid point (i, j) lies
// at x and y of its own, so each corner read tells where in the grid it is.
document::Scene Wave() {
  return DrawnExample(2, render::PixelSize{101, 101}, [](render::ControlValues& values) {
    values.edits = {"u", "v", "sin(3*u)*cos(2*v)", "0", "0", "0"};
    values.ranges = {"0", "0", "0", "2", "1", "1"};
  });
}

// 200 x 200 facets, each as two triangles whose corners are grid points of
// one facet, on the surface as the formulas give it at the grid's (u, v);
// the picture keeps its 36 x 36 grid.
TEST(FineMesh, SamplesTheFormulasOnTheFinerGrid) {
  constexpr int kGrid = 200;
  const document::Scene wave = Wave();
  const QImage before = PictureOf(wave);
  for (const Format format : {Format::kStl, Format::kObj}) {
    SCOPED_TRACE(format == Format::kStl ? "STL" : "OBJ");
    const std::vector<Triangle> triangles = Exported(format, wave, {kGrid, 0});
    ASSERT_EQ(triangles.size(), 2u * kGrid * kGrid);
    std::map<std::pair<int, int>, int> halves;  // of each facet, by its lowest corner
    double farthest = 0;
    for (const Triangle& t : triangles) {
      std::set<std::pair<int, int>> cells;
      int lowI = kGrid, lowJ = kGrid;
      for (const Corner& corner : t.corners) {
        const int i = static_cast<int>(std::lround(corner.position[0] / 2 * kGrid));
        const int j = static_cast<int>(std::lround(corner.position[1] * kGrid));
        const double u = 2.0 * i / kGrid, v = 1.0 * j / kGrid;
        farthest = std::max({farthest, std::fabs(corner.position[0] - u), std::fabs(corner.position[1] - v),
                             std::fabs(corner.position[2] - std::sin(3 * u) * std::cos(2 * v))});
        cells.insert({i, j});
        lowI = std::min(lowI, i);
        lowJ = std::min(lowJ, j);
      }
      EXPECT_EQ(cells.size(), 3u);
      for (const auto& [i, j] : cells) EXPECT_TRUE(i - lowI <= 1 && j - lowJ <= 1);
      ++halves[{lowI, lowJ}];
    }
    EXPECT_LT(farthest, 1e-6);  // STL's floats
    EXPECT_EQ(halves.size(), static_cast<std::size_t>(kGrid) * kGrid);
    EXPECT_TRUE(std::all_of(halves.begin(), halves.end(), [](const auto& cell) { return cell.second == 2; }));
  }
  EXPECT_EQ(wave.renderer.ResampleShown()->model.Rows(), 37);
  EXPECT_EQ(PictureOf(wave), before);
}

// The torus at 200 x 200: its seams welded to 200 x 200 vertices, each the
// torus's point at a (u, v) of the grid, every (u, v) once.
TEST(FineMesh, TheTorusIsWeldedOnTheFinerGrid) {
  constexpr int kGrid = 200;
  const document::Scene torus = DrawnExample(2);
  const std::optional<exports::MeshFile> file = ExportMesh(Format::kObj, torus.renderer, FormulasOf(torus), {kGrid, 0});
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->shape.Solid());
  std::vector<Point> vertices;
  for (const QByteArray& line : file->bytes.split('\n'))
    if (line.startsWith("v ")) {
      const QList<QByteArray> words = line.split(' ');
      vertices.push_back({words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
    }
  ASSERT_EQ(vertices.size(), static_cast<std::size_t>(kGrid) * kGrid);
  EXPECT_EQ(ReadObj(file->bytes).size(), 2u * kGrid * kGrid);
  // u and v both run from -pi to pi.
  const double step = 2 * std::numbers::pi / kGrid;
  std::set<std::pair<int, int>> seen;
  double farthest = 0;
  for (const Point& p : vertices) {
    const double ring = std::hypot(p[0], p[1]);
    const int i = static_cast<int>(std::lround((std::atan2(p[2], ring - 6) + std::numbers::pi) / step)) % kGrid;
    const int j = static_cast<int>(std::lround((std::atan2(p[1], p[0]) + std::numbers::pi) / step)) % kGrid;
    const double u = -std::numbers::pi + i * step, v = -std::numbers::pi + j * step;
    const Point expected{(6 + 3 * std::cos(u)) * std::cos(v), (6 + 3 * std::cos(u)) * std::sin(v), 3 * std::sin(u)};
    farthest = std::max(farthest, std::sqrt(Dot(Sub(p, expected), Sub(p, expected))));
    seen.insert({i, j});
  }
  EXPECT_LT(farthest, 1e-12);
  EXPECT_EQ(seen.size(), vertices.size());
}

// The triangles' edges by their corners' positions: closed when each runs
// once either way, and the parts the edges join.
struct EdgeCheck {
  int unpaired = 0;  // directed edges without exactly one reverse, or given twice
  int parts = 0;
};
EdgeCheck CheckEdges(const std::vector<Triangle>& triangles) {
  std::map<std::pair<Point, Point>, std::vector<std::size_t>> edges;
  for (std::size_t k = 0; k < triangles.size(); ++k)
    for (int c = 0; c < 3; ++c)
      edges[{triangles[k].corners[c].position, triangles[k].corners[(c + 1) % 3].position}].push_back(k);
  std::vector<std::size_t> part(triangles.size());
  std::iota(part.begin(), part.end(), 0);
  const auto root = [&part](std::size_t k) {
    while (part[k] != k) k = part[k] = part[part[k]];
    return k;
  };
  EdgeCheck check;
  for (const auto& [edge, users] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    if (users.size() != 1 || reverse == edges.end() || reverse->second.size() != 1) {
      ++check.unpaired;
      continue;
    }
    part[root(users[0])] = root(reverse->second[0]);
  }
  for (std::size_t k = 0; k < part.size(); ++k) check.parts += root(k) == k;
  return check;
}

bool Finite(const std::vector<Triangle>& triangles) {
  return std::all_of(triangles.begin(), triangles.end(), [](const Triangle& t) {
    return std::all_of(t.corners.begin(), t.corners.end(), [](const Corner& c) {
      return std::isfinite(c.position[0]) && std::isfinite(c.position[1]) && std::isfinite(c.position[2]);
    });
  });
}

// A unit square 0.1 thick is a box: its corners half the thickness above
// and below, its volume the thickness, its 16 facets twice and its 16 border
// edges as walls.
TEST(SolidShell, MakesAFlatSquareABox) {
  const document::Scene plane = DrawnExample(2, render::PixelSize{101, 101}, [](render::ControlValues& values) {
    values.edits = {"u", "v", "0", "0", "0", "0"};
    values.ranges = {"0", "0", "0", "1", "1", "1"};
    values.spins[0] = values.spins[1] = 4;
  });
  for (const MeshFile& file : kMeshFiles) {
    SCOPED_TRACE(file.format);
    SurfaceModel shell = ModelOf(plane);
    const std::vector<Triangle> triangles = file.read(SolidShell(shell, 0.1));
    EXPECT_EQ(triangles.size(), 2u * (2 * 16 + 16));
    EXPECT_NEAR(SignedVolume(triangles), 0.1, 1e-6);
    EXPECT_EQ(CheckEdges(triangles).unpaired, 0);
    EXPECT_EQ(CheckEdges(triangles).parts, 1);
    for (const Triangle& t : triangles)
      for (const Corner& corner : t.corners) EXPECT_NEAR(std::fabs(corner.position[2]), 0.05, 1e-7);
  }
}

struct ShellCase {
  const char* what;
  int example;
  int parts;      // 2 for a hollow solid
  double volume;  // roughly: the surface's area times the thickness
  double tolerance;
};
const ShellCase kShells[] = {
    // The wave's sheet (over 6 x 6, with a wave of up to 1 on it) 0.2 thick.
    {"the wave", 1, 1, 14.4, 0.5},
    // The Möbius band: its sheet goes on as the other across the seam.
    {"the Möbius band", 11, 1, 5.0, 0.3},
    // The torus's tubes of radius 3 +- 0.1: 4 pi^2 R r D is 142.1, less what
    // the 36 x 36 flat facets cut.
    {"the torus", 2, 2, 140.7, 1.5},
    // The sphere of radius 4 +- 0.1, its poles where the facets meet in a point.
    {"the sphere", 73, 2, 39.9, 0.5},
};

// Any surface 0.2 thick is a closed solid, every edge once either way round,
// in one part (two for a closed surface, hollow), with a positive volume, no
// corner that is not a number, and every corner half the thickness from a
// vertex of the surface.
TEST(SolidShell, MakesAnySurfaceAClosedSolid) {
  for (const ShellCase& c : kShells) {
    SCOPED_TRACE(c.what);
    const document::Scene scene = DrawnExample(c.example);
    const std::optional<exports::MeshFile> file = ExportMesh(Format::kStl, scene.renderer, FormulasOf(scene), {0, 0.2});
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->shape.Solid());
    const std::vector<Triangle> triangles = ReadStl(file->bytes);
    ASSERT_TRUE(Finite(triangles));
    const EdgeCheck edges = CheckEdges(triangles);
    EXPECT_EQ(edges.unpaired, 0);
    EXPECT_EQ(edges.parts, c.parts);
    EXPECT_NEAR(SignedVolume(triangles), c.volume, c.tolerance);
    const SurfaceModel surface = ModelOf(scene);
    int away = 0;
    for (const Triangle& t : triangles) {
      double nearest = 1e300;
      for (const Vector& v : surface.vertices)
        nearest = std::min(nearest, std::sqrt(Dot(Sub(t.corners[0].position, v), Sub(t.corners[0].position, v))));
      away += std::fabs(nearest - 0.1) > 1e-5;
    }
    EXPECT_EQ(away, 0);
  }
}

// The hollow torus: the outer sheet faces away from the tube's core, the
// inner one towards it, into the hollow.
TEST(SolidShell, TheHollowTorusFacesOutOfItsMaterial) {
  const document::Scene torus = DrawnExample(2);
  const std::vector<Triangle> triangles = Exported(Format::kStl, torus, {0, 0.2});
  int outer = 0, inner = 0, wrong = 0;
  for (const Triangle& t : triangles) {
    const Point away = AwayFromTheTube(t.corners[0].position);
    const bool outside = Dot(away, away) > 9;
    (outside ? outer : inner) += 1;
    wrong += (Dot(WindingNormal(t), away) > 0) != outside;
  }
  EXPECT_EQ(outer, 2 * 36 * 36);
  EXPECT_EQ(inner, 2 * 36 * 36);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace morvanta::exports
