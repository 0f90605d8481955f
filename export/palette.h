// A picture as indices into a palette of at most 256 colours, as a GIF frame
// holds it. A picture of at most 256 colours keeps them exactly; one of more
// is reduced by a median cut, whose boxes of similar colours are split along
// their widest channel until there are 256, so that no channel is off by
// more than half the widest box left. The pictures drawn here put their
// colours along a ramp, where that is a step or two.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace morvanta::exports {

inline constexpr int kPaletteSize = 256;

struct IndexedPicture {
  std::vector<QRgb> palette;          // at most kPaletteSize colours
  std::vector<std::uint8_t> indices;  // row by row
  int width = 0, height = 0;
};

// The picture must be 32 bits per pixel; its alpha is passed over.
IndexedPicture ToIndexed(const QImage& picture);

}  // namespace morvanta::exports
