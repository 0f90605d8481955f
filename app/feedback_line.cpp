#include "app/feedback_line.h"

#include <QEvent>
#include <QPainter>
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
  update();
}

void FeedbackLine::SetTimeStep(const QString& text) {
  if (text == timeStep_) return;
  timeStep_ = text;
  if (!timeStepDue_.isActive()) timeStepDue_.start();
}

void FeedbackLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), bar_->palette().window());
  const QFontMetrics metrics = fontMetrics();
  const int timeWidth = timeStep_.isEmpty() ? 0 : metrics.horizontalAdvance(timeStep_) + kGap;
  painter.setPen(Qt::black);
  painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, timeStep_);
  painter.setPen(kMessageColor);
  const QString message = metrics.elidedText(message_, Qt::ElideRight, width() - timeWidth);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, message);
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
