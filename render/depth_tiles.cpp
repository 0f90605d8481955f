#include "render/depth_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace morvanta::render {

void DepthTiles::Reset(int width, int rows) {
  width_ = width;
  rows_ = rows;
  columns_ = (width + kSize - 1) / kSize;
  const std::size_t tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>((rows + kSize - 1) / kSize);
  farthest_.assign(tiles, std::numeric_limits<float>::infinity());
  stale_.assign(tiles, 0);
  steepest_.assign(tiles, 0);
}

void DepthTiles::Refresh(const float* depth, int column, int tileRow) {
  const int left = column * kSize, width = std::min(kSize, width_ - left);
  const int top = tileRow * kSize, height = std::min(kSize, rows_ - top);
  const auto samples = [&](int y) {
    return depth + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(left);
  };
  float farthest = -std::numeric_limits<float>::infinity();
  if (width == kSize) {
    // A whole tile a row of samples at a time.
    using Lanes = float __attribute__((vector_size(kSize * sizeof(float))));
    Lanes lanes;
    std::memcpy(&lanes, samples(0), sizeof lanes);
    for (int y = 1; y < height; ++y) {
      Lanes next;
      std::memcpy(&next, samples(y), sizeof next);
      lanes = lanes > next ? lanes : next;
    }
    for (int x = 0; x < kSize; ++x) farthest = std::max(farthest, lanes[x]);
  } else {
    for (int y = 0; y < height; ++y) farthest = std::max(farthest, *std::max_element(samples(y), samples(y) + width));
  }
  farthest_[Tile(column, tileRow)] = farthest;
  stale_[Tile(column, tileRow)] = 0;
}

bool DepthTiles::Behind(const float* depth, SampleRect area, int firstRow, double a, double b, double c) {
  // The key only grows or only falls along a row and down a column, as
  // rounded, so in a rectangle it is nearest at one of the corners.
  const auto key = [&](int x, int y) { return static_cast<float>(a * x + (b * (firstRow + y) + c)); };
  const auto behind = [&](SampleRect r, float farthest) {
    return key(r.left, r.top) >= farthest && key(r.right, r.top) >= farthest && key(r.left, r.bottom) >= farthest &&
           key(r.right, r.bottom) >= farthest;
  };
  // First against the farthest of all the tiles, then, where that is too
  // far, tile by tile over the part of the area in each.
  float farthest = -std::numeric_limits<float>::infinity();
  for (int row = area.top / kSize; row <= area.bottom / kSize; ++row)
    for (int column = area.left / kSize; column <= area.right / kSize; ++column) {
      farthest = std::max(farthest, Farthest(depth, column, row));
      if (farthest == std::numeric_limits<float>::infinity()) return false;
    }
  if (behind(area, farthest)) return true;
  for (int row = area.top / kSize; row <= area.bottom / kSize; ++row)
    for (int column = area.left / kSize; column <= area.right / kSize; ++column) {
      const SampleRect part{std::max(area.left, column * kSize), std::max(area.top, row * kSize),
                            std::min(area.right, column * kSize + kSize - 1),
                            std::min(area.bottom, row * kSize + kSize - 1)};
      if (!behind(part, Farthest(depth, column, row))) return false;
    }
  return true;
}

bool DepthTiles::Under(const float* depth, SampleRect area, double key) {
  for (int row = area.top / kSize; row <= area.bottom / kSize; ++row)
    for (int column = area.left / kSize; column <= area.right / kSize; ++column) {
      const double farthest = Farthest(depth, column, row);
      const double step = steepest_[Tile(column, row)];
      if (!(farthest + step + 1e-9 * (std::fabs(farthest) + step + std::fabs(key)) < key)) return false;
    }
  return true;
}

}  // namespace morvanta::render
