// What a mesh is, on small meshes whose answer is known by hand.
#include <gtest/gtest.h>

#include "export/mesh_shape.h"

namespace morvanta::exports {
namespace {

// Turns lists of corner indices into faces. The corner slots start as four zeros and a list fills
// them from the front, so it may hold at most four indices. The count stored beside them tells a
// filled slot from a spare one: {0, 1, 2} becomes 0, 1, 2, 0 with a count of 3, and the last 0 is
// no corner.
SurfaceModel ModelOf(const std::vector<std::vector<int>>& faces) {
  SurfaceModel model;
  for (const std::vector<int>& corners : faces) {
    ModelFace face{{0, 0, 0, 0}, static_cast<int>(corners.size()), 0};
    for (std::size_t k = 0; k < corners.size(); ++k) face.corners[k] = corners[k];
    model.faces.push_back(face);
  }
  return model;
}

struct ShapeCase {
  const char* what;
  std::vector<std::vector<int>> faces;
  int border, crowded;
  bool orientable;
};

// Border edges have one face, crowded ones more than two. In the band, 12 sides less three shared
// pairs leave 6 border edges; its first and last faces both run 0 to 1, and turning faces cannot
// cure that. The turned tetrahedron also has two faces running 0 to 1, but turning one back makes
// them agree, so it stays orientable.
const ShapeCase kShapes[] = {
    {"one quadrilateral", {{0, 1, 2, 3}}, 4, 0, true},
    {"a tetrahedron", {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}}, 0, 0, true},
    {"a tetrahedron with one face turned", {{0, 1, 2}, {0, 1, 3}, {1, 3, 2}, {2, 3, 0}}, 0, 0, true},
    // A strip of three quadrilaterals whose ends meet with a half turn.
    {"a Moebius band", {{0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 0, 1}}, 6, 0, false},
    {"three faces on one edge", {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}, 6, 1, true},
    {"a collapsed corner is no edge", {{0, 1, 1, 2}}, 3, 0, true},
};

TEST(MeshShape, CountsBorderAndCrowdedEdgesAndFindsOrientation) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.what);
    const MeshShape shape = ShapeOf(ModelOf(c.faces));
    EXPECT_EQ(shape.borderEdges, c.border);
    EXPECT_EQ(shape.crowdedEdges, c.crowded);
    EXPECT_EQ(shape.orientable, c.orientable);
  }
}

TEST(MeshShape, SaysWhatKeepsItFromBeingASolid) {
  EXPECT_EQ(MeshShapeLine({}), "");
  EXPECT_EQ(MeshShapeNote({}), "");
  EXPECT_EQ(MeshShapeLine({4, 1, false}),
            "the mesh is open: 4 border edges, not manifold: 1 edges of more than two faces, not orientable; "
            "a printer needs a closed solid");
  EXPECT_EQ(MeshShapeNote({4, 0, false}),
            "Hinweis: Das Netz ist offen (4 Randkanten) und nicht orientierbar. Ein 3D-Drucker braucht einen "
            "geschlossenen Körper.");
  EXPECT_EQ(MeshShapeNoteInEnglish({}), "");
  EXPECT_EQ(MeshShapeNoteInEnglish({4, 1, false}),
            "Note: the mesh is open (4 border edges), not manifold (1 edges of more than two faces) and not "
            "orientable. A 3D printer needs a closed solid.");
}

}  // namespace
}  // namespace morvanta::exports
