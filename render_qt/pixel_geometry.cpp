#include "render_qt/pixel_geometry.h"

#include <vector>

namespace morvanta::render_qt {

QRect RectOf(const render::PixelRect& rect) {
  if (rect.Empty()) return {};
  return {QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)};
}

render::PixelRect PixelRectOf(const QRect& rect) {
  if (rect.isEmpty()) return {};
  return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

QRegion RegionOf(const render::ChangedRegion& changed) {
  std::vector<QRect> rects;
  rects.reserve(changed.bands.size());
  for (const render::PixelRect& band : changed.bands) rects.push_back(RectOf(band));
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace morvanta::render_qt
