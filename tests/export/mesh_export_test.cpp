// Meshes read back by parsers of their own: the torus's STL is closed, the
// counts of OBJ and PLY are the grid's, the sphere's poles and seam are
// welded, and collapsed facets are left out.
#include <QDataStream>
#include <QTextStream>
#include <array>
#include <cstring>
#include <map>
#include <set>

#include "export/obj_export.h"
#include "export/ply_export.h"
#include "export/stl_export.h"
#include "export/surface_model.h"
#include "tests/export/export_fixture.h"

namespace morvanta::exports {
namespace {

using Corner = std::array<float, 3>;
using Triangle = std::array<Corner, 3>;

std::array<std::string, 3> Formulas(const document::Scene& scene) {
  return {scene.values.edits[0], scene.values.edits[1], scene.values.edits[2]};
}

SurfaceModel ModelOf(const document::Scene& scene) {
  return BuildSurfaceModel(*scene.renderer.ResampleShown(), Formulas(scene));
}

// Binary STL: 80 bytes, a count, then 50 bytes a triangle.
std::vector<Triangle> ReadStl(const QByteArray& stl) {
  QDataStream in(stl);
  in.setByteOrder(QDataStream::LittleEndian);
  in.setFloatingPointPrecision(QDataStream::SinglePrecision);
  in.skipRawData(80);
  quint32 count = 0;
  in >> count;
  EXPECT_EQ(stl.size(), 84 + 50 * static_cast<qint64>(count));
  std::vector<Triangle> triangles(count);
  for (Triangle& triangle : triangles) {
    float normal[3];
    in >> normal[0] >> normal[1] >> normal[2];
    for (Corner& corner : triangle) in >> corner[0] >> corner[1] >> corner[2];
    quint16 attributes;
    in >> attributes;
  }
  return triangles;
}

// A closed surface: every edge, by its corners' positions, in exactly two
// triangles, once each way round.
bool Closed(const std::vector<Triangle>& triangles) {
  std::map<std::pair<Corner, Corner>, int> edges;
  for (const Triangle& t : triangles)
    for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
  for (const auto& [edge, count] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) return false;
  }
  return true;
}

TEST(StlExport, TheTorusIsClosed) {
  const document::Scene torus = DrawnExample(2);
  const std::vector<Triangle> triangles = ReadStl(QByteArray::fromStdString(StlOf(ModelOf(torus))));
  EXPECT_EQ(triangles.size(), 2u * 36 * 36);
  EXPECT_TRUE(Closed(triangles));
}

TEST(StlExport, TheSphereIsClosedAtItsPolesAndSeam) {
  const document::Scene sphere = DrawnExample(73);  // "Kugel (73)": 36 x 24 facets, v from pole to pole
  const SurfaceModel model = ModelOf(sphere);
  EXPECT_EQ(model.vertices.size(), 36u * 23 + 2);
  const auto triangles = std::count_if(model.faces.begin(), model.faces.end(),
                                       [](const ModelFace& face) { return face.cornerCount == 3; });
  EXPECT_EQ(triangles, 2 * 36);
  const std::vector<Triangle> read = ReadStl(QByteArray::fromStdString(StlOf(model)));
  EXPECT_EQ(read.size(), 2u * 36 * 22 + 2 * 36);
  EXPECT_TRUE(Closed(read));
}

TEST(ObjExport, CountsAndNamesTheTorus) {
  const document::Scene torus = DrawnExample(2);
  QByteArray obj = QByteArray::fromStdString(ObjOf(ModelOf(torus)));
  QTextStream in(&obj);
  std::map<QString, int> kinds;
  std::set<int> cornerCounts;
  QString comment;
  for (QString line; in.readLineInto(&line);) {
    const QStringList words = line.split(' ');
    ++kinds[words.front()];
    if (words.front() == "#") comment = line;
    if (words.front() == "f") cornerCounts.insert(static_cast<int>(words.size()) - 1);
  }
  // 37 x 37 grid points, seams welded.
  EXPECT_EQ(kinds["v"], 36 * 36);
  EXPECT_EQ(kinds["vn"], 36 * 36);
  EXPECT_EQ(kinds["f"], 36 * 36);
  EXPECT_EQ(cornerCounts, std::set<int>{4});
  EXPECT_EQ(comment, "# Morvanta: x = (6+3*cos(u))*cos(v), y = (6+3*cos(u))*sin(v), z = 3*sin(u)");
}

TEST(PlyExport, CarriesTheFacetsDrawnColours) {
  const document::Scene torus = DrawnExample(2);
  const std::optional<render::ShownScene> shown = torus.renderer.ResampleShown();
  const QByteArray ply = QByteArray::fromStdString(PlyOf(BuildSurfaceModel(*shown, Formulas(torus))));
  const qsizetype end = ply.indexOf("end_header\n") + 11;
  const QList<QByteArray> header = ply.left(end).split('\n');
  EXPECT_TRUE(header.contains("format binary_little_endian 1.0"));
  EXPECT_TRUE(header.contains("element vertex 1296"));
  EXPECT_TRUE(header.contains("element face 1296"));
  EXPECT_TRUE(header.contains("comment Morvanta: x = (6+3*cos(u))*cos(v), y = (6+3*cos(u))*sin(v), z = 3*sin(u)"));

  QDataStream in(ply.mid(end));
  in.setByteOrder(QDataStream::LittleEndian);
  in.skipRawData(1296 * 3 * 4);
  std::vector<std::uint32_t> colors;
  for (int face = 0; face < 1296; ++face) {
    quint8 corners = 0, red = 0, green = 0, blue = 0;
    in >> corners;
    ASSERT_EQ(corners, 4);
    in.skipRawData(4 * 4);
    in >> red >> green >> blue;
    colors.push_back(red | green << 8 | blue << 16);
  }
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(colors, shown->facetColors);  // all 36 x 36 facets are drawn, in grid order
}

TEST(SurfaceModel, WeldsOnlyWhatCoincidesAndLeavesOutCollapsedFacets) {
  struct Case {
    const char* what;
    std::array<const char*, 3> formulas;
    const char* uTo;
    std::size_t vertices, faces;
  };
  const Case kCases[] = {
      // A square of 4 x 4 facets: nothing to weld.
      {"a plane", {"u", "v", "0"}, "1", 25, 16},
      // A circle of radius 1 around the v axis, closed within rounding.
      {"a cylinder", {"cos(2*pi*u)", "v", "sin(2*pi*u)"}, "1", 20, 16},
      // The same circle left open by a millionth of a turn.
      {"an open cylinder", {"cos(2*pi*u)", "v", "sin(2*pi*u)"}, "0.999999", 25, 16},
      // Closed around, and u = 0 is a single point: the facets there become triangles.
      {"a cone", {"u*cos(2*pi*v)", "u*sin(2*pi*v)", "u"}, "1", 17, 16},
      // Every facet lies on a line.
      {"a line", {"u+v", "0", "0"}, "1", 9, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const document::Scene scene = DrawnExample(2, render::PixelSize{101, 101}, [&](render::ControlValues& values) {
      values.edits = {c.formulas[0], c.formulas[1], c.formulas[2], "0", "0", "0"};
      values.ranges = {"0", "0", "0", c.uTo, "1", "1"};
      values.spins[0] = values.spins[1] = 4;
    });
    const SurfaceModel model = ModelOf(scene);
    EXPECT_EQ(model.vertices.size(), c.vertices);
    EXPECT_EQ(model.faces.size(), c.faces);
    for (const Vector& n : model.normals) EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-12);
  }
}

}  // namespace
}  // namespace morvanta::exports
