#include "export/mesh_shape.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string_view>
#include <utility>
#include <vector>

namespace morvanta::exports {

namespace {

// A face's use of an edge: which face, and whether it runs from the lower
// vertex index to the higher.
struct Use {
  int face;
  bool upward;
};

}  // namespace

MeshShape ShapeOf(const SurfaceModel& model) {
  std::map<std::pair<int, int>, std::vector<Use>> edges;
  for (std::size_t f = 0; f < model.faces.size(); ++f) {
    const ModelFace& face = model.faces[f];
    for (int k = 0; k < face.cornerCount; ++k) {
      const int a = face.corners[static_cast<std::size_t>(k)];
      const int b = face.corners[static_cast<std::size_t>((k + 1) % face.cornerCount)];
      if (a == b) continue;
      edges[std::minmax(a, b)].push_back({static_cast<int>(f), a < b});
    }
  }
  MeshShape shape;
  // Faces joined by the edges two of them share; an edge runs the same way
  // in both unless one of them is turned.
  std::vector<std::vector<std::pair<int, bool>>> joined(model.faces.size());
  for (const auto& [edge, uses] : edges) {
    if (uses.size() == 1) ++shape.borderEdges;
    if (uses.size() > 2) ++shape.crowdedEdges;
    if (uses.size() != 2) continue;
    const bool same = uses[0].upward == uses[1].upward;
    joined[static_cast<std::size_t>(uses[0].face)].push_back({uses[1].face, same});
    joined[static_cast<std::size_t>(uses[1].face)].push_back({uses[0].face, same});
  }
  // Turning faces face by face from a first one in each part: a face
  // reached turned one way and also the other leaves no way to orient it.
  std::vector<int> turned(model.faces.size(), -1);
  for (std::size_t start = 0; start < turned.size() && shape.orientable; ++start) {
    if (turned[start] >= 0) continue;
    turned[start] = 0;
    std::queue<int> next;
    next.push(static_cast<int>(start));
    while (!next.empty() && shape.orientable) {
      const int face = next.front();
      next.pop();
      for (const auto& [other, same] : joined[static_cast<std::size_t>(face)]) {
        const int wanted = turned[static_cast<std::size_t>(face)] ^ (same ? 1 : 0);
        int& seen = turned[static_cast<std::size_t>(other)];
        if (seen < 0) {
          seen = wanted;
          next.push(other);
        } else if (seen != wanted) {
          shape.orientable = false;
        }
      }
    }
  }
  return shape;
}

std::string MeshShapeLine(const MeshShape& shape) {
  std::vector<std::string> faults;
  if (shape.borderEdges > 0) faults.push_back("open: " + std::to_string(shape.borderEdges) + " border edges");
  if (shape.crowdedEdges > 0)
    faults.push_back("not manifold: " + std::to_string(shape.crowdedEdges) + " edges of more than two faces");
  if (!shape.orientable) faults.push_back("not orientable");
  if (faults.empty()) return {};
  std::string line = "the mesh is ";
  for (std::size_t k = 0; k < faults.size(); ++k) line += (k == 0 ? "" : ", ") + faults[k];
  return line + "; a printer needs a closed solid";
}

namespace {

// The export dialog's words for a mesh that is no closed solid, one table a
// language: the faults' words around their counts, how the list is joined.
struct NoteWords {
  std::string_view open, borderEdges, crowded, crowdedEdges, notOrientable;
  std::string_view start, and_, end;
};
constexpr NoteWords kGermanNote = {"offen (",
                                   " Randkanten)",
                                   "nicht mannigfaltig (",
                                   " Kanten an mehr als zwei Flächen)",
                                   "nicht orientierbar",
                                   "Hinweis: Das Netz ist ",
                                   " und ",
                                   ". Ein 3D-Drucker braucht einen geschlossenen Körper."};
constexpr NoteWords kEnglishNote = {
    "open (",         " border edges)",     "not manifold (", " edges of more than two faces)",
    "not orientable", "Note: the mesh is ", " and ",          ". A 3D printer needs a closed solid."};

std::string Note(const MeshShape& shape, const NoteWords& words) {
  std::vector<std::string> faults;
  if (shape.borderEdges > 0)
    faults.push_back(std::string(words.open) + std::to_string(shape.borderEdges) + std::string(words.borderEdges));
  if (shape.crowdedEdges > 0)
    faults.push_back(std::string(words.crowded) + std::to_string(shape.crowdedEdges) + std::string(words.crowdedEdges));
  if (!shape.orientable) faults.emplace_back(words.notOrientable);
  if (faults.empty()) return {};
  std::string note(words.start);
  for (std::size_t k = 0; k < faults.size(); ++k)
    note += (k == 0 ? "" : k + 1 == faults.size() ? std::string(words.and_) : ", ") + faults[k];
  return note + std::string(words.end);
}

}  // namespace

std::string MeshShapeNote(const MeshShape& shape) { return Note(shape, kGermanNote); }
std::string MeshShapeNoteInEnglish(const MeshShape& shape) { return Note(shape, kEnglishNote); }

}  // namespace morvanta::exports
