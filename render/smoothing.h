// "Kanten glätten": a drawing made on a grid of samples, several per pixel
// along each axis, and each pixel then the mean of its samples, so that an
// edge that crosses a pixel shows as a blend of the colours on its sides.
#pragma once

#include <cstdint>

#include "render/pixel_view.h"

namespace morvanta::render {

// Samples per pixel along each axis when edges are smoothed: five shades
// of coverage, at four times the pixels to fill.
inline constexpr int kSmoothSamples = 2;

// Where a point of the picture (in pixels, a pixel at its integer
// coordinates) lies on the grid of samples, samples likewise.
inline double SamplePosition(double pixel, int samples) { return (pixel + 0.5) * samples - 0.5; }

// Writes the mean of each pixel's kSmoothSamples x kSmoothSamples samples
// to the pixels from..to-1 of a row: `samples` holds the first of the
// pixel's rows of samples, the next ones `sampleStride` samples apart.
void ResolveSamples(const std::uint32_t* samples, std::ptrdiff_t sampleStride, std::uint32_t* row, int from, int to);

// Draws a line `perPixel` samples thick as that many lines side by side
// along its minor axis: a pixel wide once resolved, like the pen of the
// picture. line(from, to) draws one of them.
template <typename Line>
void ThickLine(double ax, double ay, double bx, double by, int perPixel, Line line) {
  const bool xMajor = (bx > ax ? bx - ax : ax - bx) >= (by > ay ? by - ay : ay - by);
  for (int k = 0; k < perPixel; ++k) {
    const double offset = k - (perPixel - 1) / 2.0;
    if (xMajor)
      line(ax, ay + offset, bx, by + offset);
    else
      line(ax + offset, ay, bx + offset, by);
  }
}

}  // namespace morvanta::render
