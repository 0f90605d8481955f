#include "app/image_control.h"

#include <QPainter>
#include <QPaintEvent>

namespace morvanta::app {

ImageControl::ImageControl(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // Every paint covers the whole control, so the panel behind it need not be
  // painted first: one fill less per animation frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (picture_.isNull())
    painter.fillRect(event->rect(), parentWidget()->palette().window());
  else
    // Only what changed: the bounding rectangle of a slanted surface holds
    // much background that is the same as before.
    for (const QRect& part : event->region()) painter.drawImage(part, picture_, part);
}

}  // namespace morvanta::app
