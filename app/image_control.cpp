#include "app/image_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::app {

ImageControl::ImageControl(const render::PixelBuffer& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // Every paint covers the whole control, so the panel behind it need not be
  // painted first: one fill less per animation frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ImageControl::View() {
  // A drawing swaps the picture's storage with the bitmap's: the pixels move.
  if (view_.constBits() != reinterpret_cast<const uchar*>(picture_.Data()) || view_.width() != picture_.Width() ||
      view_.height() != picture_.Height())
    view_ = render_qt::ImageOf(picture_);
  return view_;
}

void ImageControl::ShowChanged(const render::ChangedRegion& changed) {
  if (ratio_ == 1) return update(render_qt::RegionOf(changed));
  // The control's pixels that hold a changed device pixel.
  QRegion region;
  for (const render::PixelRect& band : changed.bands) {
    const QRectF device(render_qt::RectOf(band));
    region += QRectF(device.topLeft() / ratio_, device.size() / ratio_).toAlignedRect();
  }
  update(region);
}

void ImageControl::Hold() {
  if (held_) return;
  held_ = true;
  if (picture_.IsNull()) {
    heldView_ = QImage();
    return;
  }
  // Into the copy of the last hold when it fits: a new image of the
  // picture's size costs more than copying into one.
  const QImage& live = View();
  if (heldView_.size() != live.size() || heldView_.format() != live.format())
    heldView_ = QImage(live.size(), live.format());
  const auto rowBytes = static_cast<std::size_t>(live.width()) * 4;
  for (int y = 0; y < live.height(); ++y) std::memcpy(heldView_.scanLine(y), live.constScanLine(y), rowBytes);
}

void ImageControl::Release(bool whole) {
  held_ = false;
  if (whole) update();
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (held_ ? heldView_.isNull() : picture_.IsNull()) {
    painter.fillRect(event->rect(), parentWidget()->palette().window());
    return;
  }
  const QImage& picture = held_ ? heldView_ : View();
  // Only what changed: the bounding rectangle of a slanted surface holds
  // much background that is the same as before.
  if (ratio_ == 1) {
    for (const QRect& part : event->region()) painter.drawImage(part, picture, part);
    return;
  }
  for (const QRect& part : event->region())
    painter.drawImage(QRectF(part), picture, QRectF(QPointF(part.topLeft()) * ratio_, QSizeF(part.size()) * ratio_));
}

}  // namespace morvanta::app
