#include "app/panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

namespace morvanta::app {

Panel::Panel(QWidget* parent, QColor color) : QFrame(parent) {
  setAutoFillBackground(true);
  SetColor(color);
}

void Panel::SetColor(QColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
}

void Panel::SetRaisedBevel() {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void Panel::SetCaption(const QString& text, const QFont& font, QColor color, Qt::Alignment alignment) {
  caption_ = text;
  captionFont_ = font;
  captionColor_ = color;
  captionAlignment_ = alignment | Qt::AlignVCenter;
  update();
}

void Panel::SetCaptionText(const QString& text) {
  caption_ = text;
  update();
}

int Panel::CaptionWidth() const { return QFontMetrics(captionFont_).horizontalAdvance(caption_); }

void Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(captionFont_);
  painter.setPen(captionColor_);
  painter.drawText(contentsRect(), static_cast<int>(captionAlignment_), caption_);
}

void Panel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // A resize to the size it has changes nothing, so nothing need follow it.
  if (event->size() != event->oldSize()) emit Resized();
}

}  // namespace morvanta::app
