// What a mesh is, as a printer's slicer asks: closed or open (how many
// edges lie on its border), manifold (no edge shared by more than two
// faces) and orientable (its faces can be turned so that every shared edge
// runs one way in one face and the other way in the other).
//
// Standard library only.
#pragma once

#include <string>

#include "export/surface_model.h"

namespace morvanta::exports {

struct MeshShape {
  int borderEdges = 0;     // edges of one face only
  int crowdedEdges = 0;    // edges of more than two faces
  bool orientable = true;  // judged over the edges two faces share
  bool Solid() const { return borderEdges == 0 && crowdedEdges == 0 && orientable; }
};

MeshShape ShapeOf(const SurfaceModel& model);

// What stands between the mesh and a closed solid, in one English line for
// morvanta-cli ("the mesh is open: 72 border edges; a printer needs a closed
// solid"), or as the window's export dialog notes it, in German or English;
// "" for a closed solid.
std::string MeshShapeLine(const MeshShape& shape);
std::string MeshShapeNote(const MeshShape& shape);
std::string MeshShapeNoteInEnglish(const MeshShape& shape);

}  // namespace morvanta::exports
