// What a mesh export may ask beyond the surface as the window shows it: a
// finer grid, and a thickness that makes it a solid.
#pragma once

namespace morvanta::exports {

// The picture's grid is at most 60 x 60; a print wants more.
inline constexpr int kMeshGridMost = 400;
// A shell thicker than this, in model units, is no longer a shell of a
// surface drawn at the window's scale (the examples span some 5 to 20).
inline constexpr double kThicknessMost = 100;

struct MeshOptions {
  int grid = 0;          // intervals of u and of v, 1..kMeshGridMost; 0 for the picture's own
  double thickness = 0;  // of the solid shell in model units, up to kThicknessMost; 0 for the surface alone
};

}  // namespace morvanta::exports
