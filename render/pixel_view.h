// A picture as plain 32-bit pixels, the way the off-screen bitmap stores them
// (0xFFRRGGBB), with nothing of a toolkit: the painters write here, so the
// same picture can be drawn where no toolkit is at hand.
#pragma once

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

// The rows first..last (inclusive) of a picture: the part one band paints.
struct RowBand {
  int first = 0, last = -1;
  bool Contains(int y) const { return y >= first && y <= last; }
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
