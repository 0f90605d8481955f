// A picture the core owns: 32-bit pixels 0xFFRRGGBB, row after row with no
// gap between rows, as the painters write them. A front end shows the pixels
// where they lie (the window wraps them in a toolkit image without copying),
// so every drawing that replaces the buffer's storage must be shown anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/pixel_view.h"

namespace morvanta::render {

inline constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;

class PixelBuffer {
 public:
  PixelBuffer() = default;
  // A picture of the given size with every pixel `fill`; one without a
  // column or a row holds nothing at all.
  explicit PixelBuffer(PixelSize size, std::uint32_t fill = kWhitePixel)
      : width_(size.width > 0 && size.height > 0 ? size.width : 0),
        height_(width_ > 0 ? size.height : 0),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelSize Size() const { return {width_, height_}; }
  std::ptrdiff_t Stride() const { return width_; }
  bool IsNull() const { return pixels_.empty(); }
  PixelRect Rect() const { return WholeRect(Size()); }

  std::uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + Index(0, y); }
  std::uint32_t* Row(int y) { return pixels_.data() + Index(0, y); }
  const std::uint32_t* Data() const { return pixels_.data(); }

  // The pixels, for the painters.
  PixelView View() { return {pixels_.data(), width_, height_, Stride()}; }

  friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace morvanta::render
