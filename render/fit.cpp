#include "render/fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "formula/tokens.h"
#include "render/geometry.h"

namespace morvanta::render {

namespace {

// A facet (r, c) is painted when one of its corners is an interior point the
// depth list takes: the same test as BuildDepthList's.
std::vector<bool> PaintedFacets(const SurfaceMesh& mesh) {
  const int rows = mesh.Rows() - 1, columns = mesh.Columns() - 1;
  std::vector<bool> painted(static_cast<std::size_t>(std::max(rows, 0) * std::max(columns, 0)), false);
  for (int i = 1; i < rows; ++i)
    for (int j = 1; j < columns; ++j) {
      if (!(mesh.At(i, j).y > -EyeDistance)) continue;
      for (int r = i - 1; r <= i; ++r)
        for (int c = j - 1; c <= j; ++c) painted[static_cast<std::size_t>(r * columns + c)] = true;
    }
  return painted;
}

void Extend(ProjectedExtent& extent, const MeshPoint& point) {
  if (std::abs(point.x) >= formula::ValueLimit || std::abs(point.z) >= formula::ValueLimit) return;
  extent.left = std::max(extent.left, -point.x);
  extent.right = std::max(extent.right, point.x);
  extent.down = std::max(extent.down, -point.z);
  extent.up = std::max(extent.up, point.z);
}

}  // namespace

void ExtendByPaintedFacets(ProjectedExtent& extent, const SurfaceMesh& mesh) {
  const std::vector<bool> painted = PaintedFacets(mesh);
  const int columns = mesh.Columns() - 1;
  for (std::size_t k = 0; k < painted.size(); ++k) {
    if (!painted[k]) continue;
    const int r = static_cast<int>(k) / columns, c = static_cast<int>(k) % columns;
    for (const auto& [i, j] : {std::pair{r, c}, std::pair{r + 1, c}, std::pair{r + 1, c + 1}, std::pair{r, c + 1}})
      Extend(extent, mesh.At(i, j));
  }
}

int FitMargin(PixelSize image) { return static_cast<int>(std::lround(0.04 * std::min(image.width, image.height))); }

std::optional<double> FitScale(const ProjectedExtent& extent, PixelSize image, PixelPoint centre) {
  const int margin = FitMargin(image);
  // Pixels from the centre to the last column or row still inside the margin.
  const double rooms[] = {
      static_cast<double>(centre.x - margin), static_cast<double>(image.width - 1 - centre.x - margin),
      static_cast<double>(image.height - 1 - centre.y - margin), static_cast<double>(centre.y - margin)};
  const double reaches[] = {extent.left, extent.right, extent.down, extent.up};
  double scale = std::numeric_limits<double>::infinity();
  for (int side = 0; side < 4; ++side) {
    if (reaches[side] == 0) continue;
    if (rooms[side] <= 0) return std::nullopt;
    scale = std::min(scale, rooms[side] / reaches[side]);
  }
  if (!std::isfinite(scale)) return std::nullopt;
  return scale;
}

}  // namespace morvanta::render
