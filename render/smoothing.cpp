#include "render/smoothing.h"

namespace morvanta::render {

void ResolveSamples(const std::uint32_t* samples, std::ptrdiff_t sampleStride, int perPixel, const PixelView& picture,
                    RowBand band) {
  const std::uint32_t count = static_cast<std::uint32_t>(perPixel * perPixel);
  for (int y = band.first; y <= band.last; ++y) {
    const std::uint32_t* const rows = samples + (y - band.first) * perPixel * sampleStride;
    std::uint32_t* const out = picture.Row(y);
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t red = 0, green = 0, blue = 0;
      for (int sy = 0; sy < perPixel; ++sy) {
        const std::uint32_t* sample = rows + sy * sampleStride + x * perPixel;
        for (int sx = 0; sx < perPixel; ++sx) {
          red += sample[sx] >> 16 & 0xFF;
          green += sample[sx] >> 8 & 0xFF;
          blue += sample[sx] & 0xFF;
        }
      }
      out[x] = 0xFF000000u | (red + count / 2) / count << 16 | (green + count / 2) / count << 8 |
               (blue + count / 2) / count;
    }
  }
}

}  // namespace morvanta::render
