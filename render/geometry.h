// From model coordinates to screen space, in place: rotation about the model
// origin, one of three projections, and the scale to pixels. Every coordinate
// that leaves a stage lies within plus or minus ValueLimit.
#pragma once

#include <cstdint>

#include "render/scene_settings.h"
#include "render/surface_mesh.h"

namespace morvanta::render {

// Distance of the eye in front of the picture plane, in model units.
inline constexpr std::int16_t EyeDistance = 50;

enum Projection { kOrthogonal = 0, kCentral = 1, kCavalier = 2 };
enum Coloring { kByX = 0, kByY, kByZ, kByU, kByV, kByT };

// Extent of the sampled, unrotated coordinates. Every range starts at 0, so
// each always contains 0.
struct SceneBounds {
  double minX = 0, minY = 0, minZ = 0;
  double maxX = 0, maxY = 0, maxZ = 0;
};

double ClampCoordinate(double v);

// The raw value a point's colour follows: a coordinate, or the row, column
// or time index (not the u, v or t value).
double ColorSourceValue(int coloring, int i, int j, double x, double y, double z, int timeIndex);

// The rotation of a drawing, Rx(angleX) * Ry(angleY) * Rz(angleZ).
class Rotation {
 public:
  explicit Rotation(const SceneSettings& settings);
  // Rotates a point in place, each coordinate clamped; a point whose
  // rotation fails keeps its unrotated coordinates.
  void Apply(double& x, double& y, double& z) const;

 private:
  double sa_, ca_, sb_, cb_, sc_, cc_;
};

// Projects one rotated point in place, as ProjectScene does; y stays.
void ProjectPoint(double& x, double y, double& z, int projection);

// Records the bounds and colouring values, then rotates every point by
// Rx(angleX) * Ry(angleY) * Rz(angleZ).
SceneBounds RotateScene(SurfaceMesh& mesh, const SceneSettings& settings, int coloring);

// Orthogonal (and any unknown value): unchanged. Central: eye at
// y = -EyeDistance. Cavalier: depth drawn at 45 degrees, halved.
void ProjectScene(SurfaceMesh& mesh, int projection);

void ScaleScene(SurfaceMesh& mesh, double sizeFactor);

}  // namespace morvanta::render
