#include "app/image_control.h"

#include <QPainter>
#include <QPaintEvent>

#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::app {

ImageControl::ImageControl(const render::PixelBuffer& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // Every paint covers the whole control, so the panel behind it need not be
  // painted first: one fill less per animation frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::ShowChanged(const render::ChangedRegion& changed) { update(render_qt::RegionOf(changed)); }

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (picture_.IsNull()) {
    painter.fillRect(event->rect(), parentWidget()->palette().window());
    return;
  }
  // A view, taken now: a drawing may have moved the pixels since the last paint.
  const QImage picture = render_qt::ImageOf(picture_);
  // Only what changed: the bounding rectangle of a slanted surface holds
  // much background that is the same as before.
  for (const QRect& part : event->region()) painter.drawImage(part, picture, part);
}

}  // namespace morvanta::app
