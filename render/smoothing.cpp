#include "render/smoothing.h"

namespace morvanta::render {

void ResolveSamples(const std::uint32_t* samples, std::ptrdiff_t sampleStride, std::uint32_t* row, int from, int to) {
  constexpr std::uint32_t kCount = kSmoothSamples * kSmoothSamples;
  // Red and blue are summed side by side in one word, green in another:
  // kCount * 255 fits in 16 bits.
  for (int x = from; x < to; ++x) {
    // Inside a facet all samples agree. Their differences are gathered
    // without a branch per sample: most pixels lie inside.
    const std::uint32_t first = samples[x * kSmoothSamples];
    std::uint32_t differ = 0;
    for (int sy = 0; sy < kSmoothSamples; ++sy)
      for (int sx = 0; sx < kSmoothSamples; ++sx)
        differ |= samples[sy * sampleStride + x * kSmoothSamples + sx] ^ first;
    if (differ == 0) {
      row[x] = first;
      continue;
    }
    std::uint32_t redBlue = 0, green = 0;
    for (int sy = 0; sy < kSmoothSamples; ++sy) {
      const std::uint32_t* sample = samples + sy * sampleStride + x * kSmoothSamples;
      for (int sx = 0; sx < kSmoothSamples; ++sx) {
        redBlue += sample[sx] & 0x00FF00FF;
        green += sample[sx] & 0x0000FF00;
      }
    }
    const std::uint32_t red = ((redBlue >> 16) + kCount / 2) / kCount,
                        blue = ((redBlue & 0xFFFF) + kCount / 2) / kCount;
    row[x] = 0xFF000000u | red << 16 | ((green >> 8) + kCount / 2) / kCount << 8 | blue;
  }
}

}  // namespace morvanta::render
