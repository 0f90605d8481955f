// "Beleuchtung": a head light. Each facet's colour is shaded by the angle
// between its normal and the direction to the eye; both sides are lit the
// same, and a little ambient light keeps a facet seen edge-on from going
// black.
#pragma once

#include <cstdint>
#include <vector>

namespace morvanta::render {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// The share of its colour a facet keeps when its normal points away at a
// right angle; facing the eye it keeps all of it.
inline constexpr double kAmbientLight = 0.25;

class HeadLight {
 public:
  // `rotated` holds the mesh's points after rotation and before projection,
  // rows of `columns` points.
  HeadLight(const std::vector<Vec3>& rotated, int columns, int projection);

  // kAmbientLight + (1 - kAmbientLight) |cos a| for facet (row, column),
  // with a the angle between its normal (the cross product of its
  // diagonals) and the direction from its centre to the eye: the eye point
  // of the central projection, the direction of view otherwise. A facet
  // without a normal keeps its colour.
  double Shade(int row, int column) const;

 private:
  const std::vector<Vec3>& rotated_;
  int columns_;
  int projection_;
};

// Each channel of a packed colour times the shade, rounded.
std::uint32_t ShadeColor(std::uint32_t packed, double shade);

}  // namespace morvanta::render
