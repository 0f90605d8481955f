#include "render/line_raster.h"

#include <algorithm>

namespace morvanta::render {

namespace line_detail {

Span VisibleSpan(std::int64_t m0, std::int64_t n0, std::int64_t m1, std::int64_t n1, std::int64_t majorLow,
                 std::int64_t majorHigh, std::int64_t minorLow, std::int64_t minorHigh) {
  std::int64_t low = majorLow, high = majorHigh;
  const bool minorInside = n0 >= minorLow && n0 <= minorHigh && n1 >= minorLow && n1 <= minorHigh;
  if (n0 != n1 && !minorInside) {
    const double slope = static_cast<double>(m1 - m0) / static_cast<double>(n1 - n0);
    const double atStart = static_cast<double>(m0) + static_cast<double>(minorLow - 1 - n0) * slope;
    const double atEnd = static_cast<double>(m0) + static_cast<double>(minorHigh + 1 - n0) * slope;
    low = std::max(low, static_cast<std::int64_t>(std::min(atStart, atEnd)) - 2);
    high = std::min(high, static_cast<std::int64_t>(std::max(atStart, atEnd)) + 2);
  }
  return {low, high};
}

}  // namespace line_detail

void DrawLine(const PixelView& image, RowBand band, PixelPoint a, PixelPoint b, std::uint32_t pixel) {
  WalkLine(image.width, band, a, b, [&](int x, int y, double) { image.Row(y)[x] = pixel; });
}

}  // namespace morvanta::render
