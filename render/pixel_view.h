// A picture as plain 32-bit pixels, the way the off-screen bitmap stores them
// (0xFFRRGGBB), and the pixel geometry around it (points, sizes, rectangles),
// with nothing of a toolkit: the painters write here, so the same picture can
// be drawn where no toolkit is at hand.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvanta::render {

struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  std::ptrdiff_t stride = 0;  // pixels from the start of one row to the next

  std::uint32_t* Row(int y) const { return pixels + y * stride; }
};

// A pixel position; corners of facets are rounded to these.
struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The size of a picture in pixels.
struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of pixels, both corners included; empty when right < left or
// bottom < top, and the default one is empty.
struct PixelRect {
  int left = 0, top = 0, right = -1, bottom = -1;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Empty() const { return right < left || bottom < top; }
  bool Contains(PixelPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  // Both non-empty, and `inner` wholly inside.
  bool Contains(const PixelRect& inner) const {
    return !Empty() && !inner.Empty() && inner.left >= left && inner.right <= right && inner.top >= top &&
           inner.bottom <= bottom;
  }
  // The part inside both; the default (empty) rectangle when there is none.
  PixelRect Intersected(const PixelRect& other) const {
    if (Empty() || other.Empty()) return {};
    const PixelRect part{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                         std::min(bottom, other.bottom)};
    return part.Empty() ? PixelRect{} : part;
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  PixelRect United(const PixelRect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // Each side moved by its own amount, as given: an empty rectangle may come
  // out non-empty.
  PixelRect Adjusted(int dLeft, int dTop, int dRight, int dBottom) const {
    return {left + dLeft, top + dTop, right + dRight, bottom + dBottom};
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The whole of a picture of the given size.
inline PixelRect WholeRect(PixelSize size) { return {0, 0, size.width - 1, size.height - 1}; }

// The rows first..last (inclusive) of a picture: the part one band paints.
struct RowBand {
  int first = 0, last = -1;
};

// For each row of a picture, the columns a drawing may have painted over
// its background (none when left > right).
struct RowSpan {
  int left = 0, right = -1;
};
using RowCover = std::vector<RowSpan>;

// Where a painter finds the picture and leaves word of what it painted.
struct PictureState {
  // The rows and columns that may hold anything but this drawing's
  // background; every pixel when null.
  const RowCover* stale = nullptr;
  // Receives, row by row, the columns this drawing painted.
  RowCover* cover = nullptr;
};

// The pixel of a packed colour (red in the low byte): opaque, red high.
inline std::uint32_t PixelOf(std::uint32_t packed) {
  return 0xFF000000u | (packed & 0xFF) << 16 | (packed & 0xFF00) | (packed >> 16 & 0xFF);
}

// The packed colour of a pixel.
inline std::uint32_t PackedOf(std::uint32_t pixel) {
  return (pixel >> 16 & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16;
}

}  // namespace morvanta::render
