// A panel: a filled area with an optional caption and an optional raised
// bevel, that says when its size changes.
#pragma once

#include <QFont>
#include <QFrame>

namespace morvanta::app {

class Panel : public QFrame {
  Q_OBJECT
  // The caption's text alone, in the font and colour it has.
  Q_PROPERTY(QString caption READ Caption WRITE SetCaptionText)

 public:
  Panel(QWidget* parent, QColor color);

  void SetColor(QColor color);
  void SetRaisedBevel();
  // The caption has a font of its own, so the controls on the panel keep the
  // window's font.
  void SetCaption(const QString& text, const QFont& font, QColor color, Qt::Alignment alignment);
  void SetCaptionText(const QString& text);
  const QString& Caption() const { return caption_; }
  // How wide the caption is drawn.
  int CaptionWidth() const;

 signals:
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString caption_;
  QFont captionFont_;
  QColor captionColor_;
  Qt::Alignment captionAlignment_ = Qt::AlignCenter;
};

}  // namespace morvanta::app
