// The farthest depth in each tile of 8 x 8 of a band's depth samples, so
// that a piece lying wholly behind what the tiles hold already is passed
// over without being scanned: the depth test would take none of its
// samples, so the picture is the same without it.
//
// A tile's farthest depth is looked for only until every sample in it holds
// a depth; after that it stays as found, since depths only come nearer. It
// may count samples that no piece of the band reaches, holding whatever was
// drawn there before: then it comes out too far, never too near, and a piece
// is scanned that might have been passed over.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace morvanta::render {

// Samples, rows and columns, relative to the band's first row.
struct SampleRect {
  int left, top, right, bottom;  // all included
  bool Empty() const { return left > right || top > bottom; }
};

class DepthTiles {
 public:
  static constexpr int kSize = 8;  // samples along each side of a tile

  // A band of `rows` rows of `width` samples whose depths are to be filled.
  void Reset(int width, int rows);

  // Whether the key a x + (b y + c) at sample (x, y), with y counted from
  // `firstRow` as the depth test counts it, is nowhere in `area` nearer than
  // the farthest depth of the tiles it meets. `depth` holds the band's
  // samples row by row.
  bool Behind(const float* depth, SampleRect area, int firstRow, double a, double b, double c);

  // Whether every tile `area` meets is filled, and its farthest depth, plus
  // the largest step of the pieces that filled it and room for rounding,
  // is nearer than `key`.
  bool Under(const float* depth, SampleRect area, double key);

  // The tiles meeting `area` may have taken nearer depths, from a piece whose
  // key changes by at most `step` from one sample to the next.
  void Touch(SampleRect area, double step) {
    for (int row = area.top / kSize; row <= area.bottom / kSize; ++row)
      for (int column = area.left / kSize; column <= area.right / kSize; ++column) {
        const std::size_t tile = Tile(column, row);
        stale_[tile] = 1;
        steepest_[tile] = std::max(steepest_[tile], step);
      }
  }

 private:
  std::size_t Tile(int column, int tileRow) const {
    return static_cast<std::size_t>(tileRow) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  float Farthest(const float* depth, int column, int tileRow) {
    const std::size_t tile = Tile(column, tileRow);
    // Depths only come nearer: a farthest depth once found stays one.
    if (stale_[tile] && farthest_[tile] == std::numeric_limits<float>::infinity()) Refresh(depth, column, tileRow);
    return farthest_[tile];
  }
  void Refresh(const float* depth, int column, int tileRow);

  int width_ = 0, rows_ = 0, columns_ = 0;  // columns_ in tiles
  std::vector<float> farthest_;
  std::vector<unsigned char> stale_;
  std::vector<double> steepest_;
};

}  // namespace morvanta::render
