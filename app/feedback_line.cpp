#include "app/feedback_line.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "app/panel.h"

namespace morvanta::app {

namespace {

// Space kept free on either side of the caption, and between the two texts.
constexpr int kGap = 12;

const QColor kMessageColor(0xB0, 0x00, 0x00);

// An animation draws hundreds of steps a second, of which a person reads
// none; a repaint of the line for each cost a sixth of the frames.
constexpr int kTimeStepPeriodMs = 40;

// The smallest font the two lines of a message take, in pixels.
constexpr int kSmallestPixels = 8;

// The font, smaller than `font`, in which two lines fit in `height`.
QFont TwoLineFont(const QFont& font, int height) {
  QFont smaller = font;
  for (int pixels = font.pixelSize() - 1; pixels >= kSmallestPixels; --pixels) {
    smaller.setPixelSize(pixels);
    if (2 * QFontMetrics(smaller).lineSpacing() <= height) break;
  }
  return smaller;
}

// Where the lines begin when `text` is broken into lines of at most `width`
// pixels in `font`: at its spaces, and inside a word longer than a line.
QList<int> LineStarts(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrapping);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
  layout.endLayout();
  QList<int> starts;
  for (int k = 0; k < layout.lineCount(); ++k) starts << layout.lineAt(k).textStart();
  return starts;
}

}  // namespace

FeedbackLine::FeedbackLine(Panel* bar, int left) : QWidget(bar), bar_(bar), left_(left) {
  setObjectName("FeedbackLine");
  // The time step changes with every animation frame: the line paints all of
  // itself, so the bar behind it is not painted again.
  setAttribute(Qt::WA_OpaquePaintEvent);
  bar->installEventFilter(this);
  FollowBar();
  timeStepDue_.setSingleShot(true);
  timeStepDue_.setInterval(kTimeStepPeriodMs);
  connect(&timeStepDue_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void FeedbackLine::SetMessage(const QString& text) {
  if (text == message_) return;
  message_ = text;
  FitMessage();
  update();
}

void FeedbackLine::SetTimeStep(const QString& text) {
  if (text == timeStep_) return;
  // The message's room ends where the time step begins.
  const bool refit = !message_.isEmpty() && fontMetrics().horizontalAdvance(text) != TimeStepWidth() - kGap;
  timeStep_ = text;
  if (refit) FitMessage();
  if (!timeStepDue_.isActive()) timeStepDue_.start();
}

int FeedbackLine::TimeStepWidth() const {
  return timeStep_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(timeStep_) + kGap;
}

void FeedbackLine::FitMessage() {
  const int room = std::max(0, width() - TimeStepWidth());
  linesFont_ = font();
  lines_.clear();
  QString whole;
  if (!message_.isEmpty()) {
    if (fontMetrics().horizontalAdvance(message_) <= room) {
      lines_ << message_;
    } else {
      linesFont_ = TwoLineFont(font(), height());
      const QList<int> starts = LineStarts(message_, linesFont_, room);
      if (starts.size() < 2) {
        lines_ << message_;
      } else {
        const QString second = message_.mid(starts[1]).trimmed();
        lines_ << message_.left(starts[1]).trimmed() << second;
        if (starts.size() > 2) {
          // The second line takes the rest, cut where the room ends.
          lines_[1] = QFontMetrics(linesFont_).elidedText(second, Qt::ElideRight, room);
          whole = message_;
        }
      }
    }
  }
  setToolTip(whole);
}

void FeedbackLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), bar_->palette().window());
  painter.setPen(Qt::black);
  painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, timeStep_);
  painter.setPen(kMessageColor);
  painter.setFont(linesFont_);
  const QRect room(0, 0, width() - TimeStepWidth(), height());
  painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, lines_.join('\n'));
}

void FeedbackLine::resizeEvent(QResizeEvent* event) {
  FitMessage();
  QWidget::resizeEvent(event);
}

bool FeedbackLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bar_ && event->type() == QEvent::Resize) FollowBar();
  return false;
}

// The caption is centred in the bar's contents, inside its bevel.
void FeedbackLine::FollowBar() {
  const QRect inside = bar_->contentsRect();
  const int captionLeft = inside.center().x() - bar_->CaptionWidth() / 2;
  setGeometry(left_, inside.top(), std::max(0, captionLeft - kGap - left_), inside.height());
}

}  // namespace morvanta::app
