#include "app/stale_picture_note.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "render/renderer.h"

namespace morvanta::app {

namespace {

const char* const kNote = QT_TRANSLATE_NOOP("StalePictureNote", "Letztes gültiges Bild: Die Eingabe ist fehlerhaft.");

// Away from the picture's edge, and the text away from the note's.
constexpr int kMargin = 6;
constexpr int kPadding = 4;

// Pale yellow, as a note on paper: it reads on a white picture and on a black
// one, and lets the picture show through a little.
const QColor kGround(0xFF, 0xFF, 0xE1, 0xE6);
const QColor kFrame(0xB0, 0x90, 0x00);
const QColor kTextColor(0xB0, 0x00, 0x00);

}  // namespace

StalePictureNote::StalePictureNote(QWidget* picture) : QWidget(picture) {
  setObjectName("StalePictureNote");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  FitText();
  hide();
}

QString StalePictureNote::Text() { return QCoreApplication::translate("StalePictureNote", kNote); }

void StalePictureNote::Follow(const render::Renderer& renderer) {
  setVisible(!renderer.Settings().valid && !renderer.Picture().IsNull());
}

void StalePictureNote::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) FitText();
  QWidget::changeEvent(event);
}

void StalePictureNote::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  painter.setPen(kFrame);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(kTextColor);
  painter.drawText(rect(), Qt::AlignCenter, Text());
}

void StalePictureNote::FitText() {
  const QFontMetrics metrics = fontMetrics();
  setGeometry(kMargin, kMargin, metrics.horizontalAdvance(Text()) + 2 * kPadding, metrics.height() + kPadding);
  update();
}

}  // namespace morvanta::app
