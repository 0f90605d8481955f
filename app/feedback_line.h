// A line in the tool bar P9, between the speed buttons and the caption: why
// a field is marked, and the time step of the picture. It keeps clear of the
// bar's buttons and of its caption at any width of the window, so it moves
// and covers nothing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace morvanta::app {

class Panel;

class FeedbackLine : public QWidget {
 public:
  // left: where the room after the speed buttons begins; the room ends a
  // little before the caption, which the bar centres.
  FeedbackLine(Panel* bar, int left);

  // A failure's sentence, at the left, in red: on one line where it fits,
  // else wrapped onto two in a smaller font; what even two cannot hold ends
  // in "…", and the line's tool tip then gives the whole sentence.
  void SetMessage(const QString& text);
  // The time step, at the right, in full; shown at most every 40 ms.
  void SetTimeStep(const QString& text);
  const QString& Message() const { return message_; }
  const QString& TimeStep() const { return timeStep_; }
  // The message as drawn: its lines and their font.
  const QStringList& MessageLines() const { return lines_; }
  const QFont& MessageFont() const { return linesFont_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowBar();
  // The message's lines for the room beside the time step.
  void FitMessage();
  int TimeStepWidth() const;

  Panel* bar_;
  int left_;
  QString message_;
  QString timeStep_;
  QTimer timeStepDue_;
  QStringList lines_;
  QFont linesFont_;
};

}  // namespace morvanta::app
