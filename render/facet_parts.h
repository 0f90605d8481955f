// A painted facet as the depth painter and the vector splitting see it: its
// corners on the picture with their depth keys, its two triangles, and what
// of each and of its sides lies in front of the eye of the central
// projection. Standard library only.
#pragma once

#include <vector>

#include "render/facet_list.h"
#include "render/lighting.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

// The depth of a point as the painters compare it, smaller nearer: its
// depth y in the parallel projections, -1 / (EyeDistance + y) in the
// central one, where the reciprocal of the distance from the eye, not the
// distance, goes linearly across the picture of a plane.
double DepthKey(double y, int projection);

// Where the mesh points land and how deep they lie.
struct DepthScene {
  const SurfaceMesh* mesh = nullptr;           // after scaling: x right and z up in pixels, y the depth
  const std::vector<Vec3>* rotated = nullptr;  // the points before projection
  int projection = 1;
  double scale = 1;  // pixels per model unit
  PixelPoint centre;
};

struct DepthVertex {
  double x, y;  // pixel position
  double key;   // depth key
};

// A triangle of a facet, or what of it lies in front of the eye: one corner
// cut off leaves four.
struct FacetPart {
  DepthVertex v[4];
  int count = 0;
  // The side of the facet (0..3, from corner k to corner k + 1) that the
  // edge from v[k] to v[k + 1] lies on, or -1 for the diagonal and a cut.
  int side[4] = {-1, -1, -1, -1};
};

class FacetParts {
 public:
  // Corners at the facet's rounded pixels, or unrounded where `unrounded`.
  FacetParts(const PaintedFacet& facet, const DepthScene& scene, bool unrounded);

  // Whether the whole facet lies in front of the eye (always, but in the
  // central projection).
  bool AllInFront() const { return allInFront_; }
  const DepthVertex& Corner(int k) const { return corners_[k]; }

  // The parts of its triangles (0, 1, 2) and (0, 2, 3) in front of the eye,
  // in that order; returns their count.
  int Triangles(FacetPart out[2]) const;
  // The part of side k in front of the eye, if there is one.
  bool Side(int k, DepthVertex& a, DepthVertex& b) const;

 private:
  DepthVertex Project(const Vec3& p) const;

  const DepthScene& scene_;
  DepthVertex corners_[4];
  Vec3 rotated_[4];
  bool allInFront_ = true;
};

}  // namespace morvanta::render
