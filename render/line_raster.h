// The outlines of the facets, drawn straight into the bitmap. QPainter's
// cosmetic stroker spent three quarters of a drawing on these four short
// lines per facet; written pixel by pixel they cost a fraction of the fill.
//
// A pixel stands for the point at its integer coordinates, so a line is the
// chain of pixels nearest to it; the facet fills are placed to match.
#pragma once

#include <cstdint>
#include <utility>

#include "render/pixel_view.h"

namespace morvanta::render {

// The pixels of the line from a to b with a 1-pixel pen, on the rows of
// `band` and within the picture's width: at each step along the major axis
// the pixel nearest to the exact line on the other axis (halves round up),
// both ends included. plot(x, y, t) gets each pixel with t = 0 at a and 1 at
// b along the major axis. Only the visible part is walked, so endpoints far
// outside (up to the coordinate limit) cost no more than that part; which
// pixels a line has does not depend on the band.
template <typename Plot>
void WalkLine(int width, RowBand band, PixelPoint a, PixelPoint b, Plot plot);

// The same pixels set to `pixel`.
void DrawLine(const PixelView& image, RowBand band, PixelPoint a, PixelPoint b, std::uint32_t pixel);

namespace line_detail {

__extension__ typedef __int128 Wide;

// floor(n / d) for d > 0.
inline std::int64_t FloorDiv(Wide n, Wide d) {
  Wide q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<std::int64_t>(q);
}

// Walks a line whose major axis is the first coordinate: m runs from m0 to
// m1 (m0 < m1), and n(m) = n0 + round((m - m0) dn / dm), halves up. plot(m, n)
// sets a pixel; [low, high] bounds m to the part that can be visible.
template <typename Plot>
void Walk(std::int64_t m0, std::int64_t n0, std::int64_t m1, std::int64_t n1, std::int64_t low, std::int64_t high,
          Plot plot) {
  const std::int64_t dm = m1 - m0, dn = n1 - n0;
  const std::int64_t first = m0 > low ? m0 : low, last = m1 < high ? m1 : high;
  if (first > last) return;
  // Carried as quotient and remainder of (2 (m - m0) dn + dm) / (2 dm); a
  // line that starts inside the picture starts with quotient 0 and remainder dm.
  std::int64_t n = n0, remainder = dm;
  if (first != m0) {
    // Near the picture the numbers fit in 64 bits, and 128-bit division is slow.
    constexpr std::int64_t kNear = std::int64_t{1} << 30;
    if (first - m0 < kNear && dn < kNear && dn > -kNear) {
      const std::int64_t twoDm = 2 * dm, numerator = 2 * (first - m0) * dn + dm;
      std::int64_t quotient = numerator / twoDm;
      if (numerator % twoDm != 0 && numerator < 0) --quotient;
      n += quotient;
      remainder = numerator - quotient * twoDm;
    } else {
      const Wide twoDm = 2 * static_cast<Wide>(dm);
      const Wide numerator = 2 * static_cast<Wide>(first - m0) * dn + dm;
      const std::int64_t quotient = FloorDiv(numerator, twoDm);
      n += quotient;
      remainder = static_cast<std::int64_t>(numerator - static_cast<Wide>(quotient) * twoDm);
    }
  }
  const std::int64_t step = 2 * dn, wrap = 2 * dm;
  for (std::int64_t m = first;; ++m) {
    plot(m, n);
    if (m == last) break;
    remainder += step;
    if (remainder >= wrap) {
      remainder -= wrap;
      ++n;
    } else if (remainder < 0) {
      remainder += wrap;
      --n;
    }
  }
}

// The span of the major coordinate m, within [majorLow, majorHigh], where
// the line can be visible: where the minor coordinate lies within
// minorLow - 1 .. minorHigh + 1, give or take the rounding.
struct Span {
  std::int64_t low, high;
};
Span VisibleSpan(std::int64_t m0, std::int64_t n0, std::int64_t m1, std::int64_t n1, std::int64_t majorLow,
                 std::int64_t majorHigh, std::int64_t minorLow, std::int64_t minorHigh);

}  // namespace line_detail

template <typename Plot>
void WalkLine(int width, RowBand band, PixelPoint a, PixelPoint b, Plot plot) {
  using namespace line_detail;
  std::int64_t x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
  const bool xMajor = (x1 > x0 ? x1 - x0 : x0 - x1) >= (y1 > y0 ? y1 - y0 : y0 - y1);
  const std::int64_t major0 = xMajor ? x0 : y0, major1 = xMajor ? x1 : y1;
  const bool reversed = major1 < major0;
  if (reversed) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const std::int64_t from = xMajor ? x0 : y0, length = (xMajor ? x1 : y1) - from;
  const double perStep = length == 0 ? 0 : 1 / static_cast<double>(length);
  auto put = [&](std::int64_t x, std::int64_t y) {
    if (x < 0 || x >= width || y < band.first || y > band.last) return;
    const double t = static_cast<double>((xMajor ? x : y) - from) * perStep;
    plot(static_cast<int>(x), static_cast<int>(y), reversed ? 1 - t : t);
  };
  if (xMajor) {
    if (x0 == x1) return put(x0, y0);
    const Span span = VisibleSpan(x0, y0, x1, y1, 0, width - 1, band.first, band.last);
    Walk(x0, y0, x1, y1, span.low, span.high, put);
  } else {
    const Span span = VisibleSpan(y0, x0, y1, x1, band.first, band.last, 0, width - 1);
    Walk(y0, x0, y1, x1, span.low, span.high, [&](std::int64_t y, std::int64_t x) { put(x, y); });
  }
}

}  // namespace morvanta::render
