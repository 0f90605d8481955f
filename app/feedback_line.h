// A line in the tool bar P9, between the speed buttons and the caption: why
// a field is marked, and the time step of the picture. It keeps clear of the
// bar's buttons and of its caption at any width of the window, so it moves
// and covers nothing.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace morvanta::app {

class Panel;

class FeedbackLine : public QWidget {
 public:
  // left: where the room after the speed buttons begins; the room ends a
  // little before the caption, which the bar centres.
  FeedbackLine(Panel* bar, int left);

  // A failure's sentence, at the left, in red; shortened with "…" when the
  // room runs out.
  void SetMessage(const QString& text);
  // The time step, at the right, in full; shown at most every 40 ms.
  void SetTimeStep(const QString& text);
  const QString& Message() const { return message_; }
  const QString& TimeStep() const { return timeStep_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowBar();

  Panel* bar_;
  int left_;
  QString message_;
  QString timeStep_;
  QTimer timeStepDue_;
};

}  // namespace morvanta::app
