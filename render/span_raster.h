// Filled polygons as runs of pixels, row by row, with the pixels the raster
// engine of the toolkit filled for them, to the bit, so that a facet filled
// here looks as it always has, in whatever band of rows it is filled.
//
// Pixel (c, r) is the square from (c, r) to (c + 1, r + 1). Corners become
// 26.6 fixed point, rounded; each edge meets a row at the row's centre in
// 16.16 fixed point, stepped row by row from its first row in the bitmap;
// a pixel is filled when its centre lies right of an odd number of edges.
// So on a row a span runs from just right of one crossing to the next one
// included, and an edge owns the rows below its upper end down to its lower
// end included: a polygon through whole-pixel corners shifted by half a
// pixel fills the pixels (c, r) with c in (x0, x1] and r in (y0, y1].
// Rectangles that are axis-parallel take another path in that engine, with
// whole pixels [x0, x1) x [y0, y1); Rectangle() gives those.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "render/pixel_view.h"

namespace morvanta::render {

struct DevicePoint {
  double x = 0, y = 0;
};

class PolygonSpans {
 public:
  // A quadrilateral clipped to a rectangle: each side of the rectangle can
  // add a corner for every edge it cuts, and a twisted quadrilateral has
  // edges that cross a side in turn, so 4 corners become at most 6, 9, 13
  // and 19.
  static constexpr int kMaxPoints = 19;

  // The even-odd fill of the closed polygon through `count` points (at most
  // kMaxPoints), within a bitmap of width x height pixels.
  static PolygonSpans Polygon(const DevicePoint* points, int count, int width, int height);
  // The pixels with columns left..right-1 and rows top..bottom-1, within the bitmap.
  static PolygonSpans Rectangle(int left, int top, int right, int bottom, int width, int height);

  bool Empty() const { return first_ > last_; }

  // Calls fill(row, from, to) for every run of pixels from..to-1 on the rows
  // of `band`, top down, each row left to right.
  template <typename Fill>
  void Scan(RowBand band, Fill fill) const;

 private:
  struct Edge {
    std::int64_t x;     // crossing of row `first` in 16.16, plus half a pixel
    std::int64_t step;  // change of the crossing from one row to the next
    int first, last;    // rows it crosses
    int winding;
  };
  void AddEdge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by);

  std::array<Edge, kMaxPoints> edges_{};
  int edgeCount_ = 0;
  int first_ = 0, last_ = -1;  // rows with spans, within the bitmap
  int width_ = 0;
};

template <typename Fill>
void PolygonSpans::Scan(RowBand band, Fill fill) const {
  const int first = std::max(band.first, first_), last = std::min(band.last, last_);
  for (int y = first; y <= last; ++y) {
    int columns[kMaxPoints], windings[kMaxPoints];
    int count = 0;
    for (int k = 0; k < edgeCount_; ++k) {
      const Edge& e = edges_[k];
      if (y < e.first || y > e.last) continue;
      // Crossings beyond the bitmap's sides count at its sides.
      columns[count] = static_cast<int>(std::clamp<std::int64_t>((e.x + (y - e.first) * e.step) >> 16, 0, width_));
      windings[count++] = e.winding;
    }
    // A closed outline crosses a row as often up as down: two crossings
    // bound one span, whichever comes first.
    if (count == 2) {
      const int from = std::min(columns[0], columns[1]), to = std::max(columns[0], columns[1]);
      if (to > from) fill(y, from, to);
      continue;
    }
    for (int i = 1; i < count; ++i)
      for (int j = i; j > 0 && columns[j - 1] > columns[j]; --j) {
        std::swap(columns[j - 1], columns[j]);
        std::swap(windings[j - 1], windings[j]);
      }
    int winding = 0;
    for (int i = 0; i + 1 < count; ++i) {
      winding += windings[i];
      if ((winding & 1) && columns[i + 1] > columns[i]) fill(y, columns[i], columns[i + 1]);
    }
  }
}

}  // namespace morvanta::render
