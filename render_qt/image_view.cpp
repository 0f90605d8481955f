#include "render_qt/image_view.h"

#include <cstdint>

namespace morvanta::render_qt {

QImage ImageOf(const render::PixelBuffer& picture) {
  if (picture.IsNull()) return {};
  // The const constructor keeps the pixels where they are; Qt copies them
  // only if someone writes through the image.
  return QImage(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                static_cast<qsizetype>(picture.Stride() * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t))),
                QImage::Format_RGB32);
}

render::PixelView ViewOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

}  // namespace morvanta::render_qt
