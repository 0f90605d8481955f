#include "render/geometry.h"

#include <algorithm>
#include <cmath>

#include "formula/tokens.h"

namespace morvanta::render {

namespace {
constexpr double kLimit = formula::ValueLimit;
}

// A NaN (zero times an infinite zoom) becomes 0, so no later stage sees one.
double ClampCoordinate(double v) {
  if (v > kLimit) return kLimit;
  if (v >= -kLimit) return v;
  return v < 0 ? -kLimit : 0;
}

double ColorSourceValue(int coloring, int i, int j, double x, double y, double z, int timeIndex) {
  switch (coloring) {
    case kByX: return x;
    case kByY: return y;
    case kByZ: return z;
    case kByU: return i;
    case kByV: return j;
    case kByT: return timeIndex;
    default: return 0;
  }
}

Rotation::Rotation(const SceneSettings& settings)
    : sa_(std::sin(settings.angleX)),
      ca_(std::cos(settings.angleX)),
      sb_(std::sin(settings.angleY)),
      cb_(std::cos(settings.angleY)),
      sc_(std::sin(settings.angleZ)),
      cc_(std::cos(settings.angleZ)) {}

void Rotation::Apply(double& x, double& y, double& z) const {
  const double rx = cb_ * cc_ * x - cb_ * sc_ * y - sb_ * z;
  const double ry = (ca_ * sc_ - sa_ * sb_ * cc_) * x + (ca_ * cc_ + sa_ * sb_ * sc_) * y - sa_ * cb_ * z;
  const double rz = (sa_ * sc_ + ca_ * sb_ * cc_) * x + (sa_ * cc_ - ca_ * sb_ * sc_) * y + ca_ * cb_ * z;
  if (std::isfinite(rx) && std::isfinite(ry) && std::isfinite(rz)) {
    x = rx;
    y = ry;
    z = rz;
  }
  x = ClampCoordinate(x);
  y = ClampCoordinate(y);
  z = ClampCoordinate(z);
}

SceneBounds RotateScene(SurfaceMesh& mesh, const SceneSettings& settings, int coloring) {
  SceneBounds b;
  const Rotation rotation(settings);
  for (int i = 0; i < mesh.Rows(); ++i) {
    for (int j = 0; j < mesh.Columns(); ++j) {
      MeshPoint& p = mesh.At(i, j);
      const double x = p.x, y = p.y, z = p.z;
      b.maxX = std::max(b.maxX, x);
      b.maxY = std::max(b.maxY, y);
      b.maxZ = std::max(b.maxZ, z);
      b.minX = std::min(b.minX, x);
      b.minY = std::min(b.minY, y);
      b.minZ = std::min(b.minZ, z);
      p.colorValue = ColorSourceValue(coloring, i, j, x, y, z, settings.timeIndex);
      rotation.Apply(p.x, p.y, p.z);
    }
  }
  return b;
}

void ProjectPoint(double& x, double y, double& z, int projection) {
  if (projection == kCentral) {
    if (y <= -EyeDistance) {
      // At or behind the eye: out to the corner given by the signs.
      x = x >= 0 ? kLimit : -kLimit;
      z = z >= 0 ? kLimit : -kLimit;
    } else {
      x = ClampCoordinate(EyeDistance * x / (EyeDistance + y));
      z = ClampCoordinate(EyeDistance * z / (EyeDistance + y));
    }
  } else if (projection == kCavalier) {
    const double shift = std::sqrt(2.0) / 4;
    x = ClampCoordinate(x + y * shift);
    z = ClampCoordinate(z + y * shift);
  }
}

void ProjectScene(SurfaceMesh& mesh, int projection) {
  for (MeshPoint& p : mesh.Points()) ProjectPoint(p.x, p.y, p.z, projection);
}

void ScaleScene(SurfaceMesh& mesh, double sizeFactor) {
  for (MeshPoint& p : mesh.Points()) {
    p.x = ClampCoordinate(p.x * sizeFactor);
    p.z = ClampCoordinate(p.z * sizeFactor);
  }
}

}  // namespace morvanta::render
