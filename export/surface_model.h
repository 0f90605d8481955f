// The surface as a mesh for other programs, in model units (the sampled x, y,
// z, neither rotated nor projected): the grid's facets as quadrilaterals on
// shared vertices. Vertices that coincide, as where a closed surface meets
// itself (a torus's seams, a sphere's poles), are welded into one, so that a
// closed surface gives a closed mesh; a facet that welding turns into a
// triangle stays a triangle, and one that collapses to a line or a point is
// left out. A closed surface whose faces wind one way round faces outward:
// its faces wind counterclockwise seen from outside, and its normals point
// away from the inside, as a printer takes a solid. Any other surface keeps
// the winding of its grid's facets, since it has no inside to face away from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/shown_scene.h"

namespace morvanta::exports {

using Vector = std::array<double, 3>;

// Points closer than this share of the surface's extent, in each coordinate,
// are one. The sampling's rounding at a seam is some 1e-16 of it; distinct
// grid points of a drawable surface lie much farther apart.
inline constexpr double kWeldTolerance = 1e-9;

// A closed surface whose signed volume is below this share of its extent
// cubed encloses nothing (its parts cancel, or it is flat), so it has no
// outside. The sampling's rounding leaves some 1e-15 of it.
inline constexpr double kVolumeTolerance = 1e-6;

struct ModelFace {
  std::array<int, 4> corners;  // vertex indices in facet order; corners[3] is unused in a triangle
  int cornerCount;             // 4, or 3 where two corners were welded
  std::uint32_t color;         // packed, red in the low byte: the facet's drawn fill
};

struct SurfaceModel {
  std::vector<Vector> vertices;
  std::vector<Vector> normals;  // one per vertex, of unit length
  std::vector<ModelFace> faces;
  std::array<std::string, 3> formulas;  // x, y and z, to name the surface
};

SurfaceModel BuildSurfaceModel(const render::ShownScene& shown, const std::array<std::string, 3>& formulas);

// A face as triangles on its first corner: (0, 1, 2), then (0, 2, 3) for a
// quadrilateral.
std::vector<std::array<int, 3>> Triangles(const ModelFace& face);

// Twice the face's area along its normal by the right-hand rule.
Vector AreaVector(const ModelFace& face, const std::vector<Vector>& vertices);

// The unit normal of every vertex: the faces' area vectors around it summed,
// or the z axis where they cancel or there are none.
std::vector<Vector> VertexNormals(const std::vector<ModelFace>& faces, const std::vector<Vector>& vertices);

// The unit normal of a triangle by the right-hand rule; 0 for a degenerate one.
Vector TriangleNormal(const Vector& a, const Vector& b, const Vector& c);

// "x = ..., y = ..., z = ...": what a comment line says about the surface.
std::string DescribeFormulas(const SurfaceModel& model);

}  // namespace morvanta::exports
