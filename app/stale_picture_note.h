// A note over the picture while the fields hold what cannot be drawn: the
// picture is then the last one drawn, not what the fields say. It lies on the
// image control, outside the renderer's picture, so no export carries it.
#pragma once

#include <QString>
#include <QWidget>

namespace morvanta::render {
class Renderer;
}

namespace morvanta::app {

class StalePictureNote : public QWidget {
 public:
  // In the top left corner of the picture; clicks and the wheel pass through.
  explicit StalePictureNote(QWidget* picture);

  // Shown while the last read failed and a picture from an earlier one is there.
  void Follow(const render::Renderer& renderer);
  // The note in the language shown.
  static QString Text();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitText();
};

}  // namespace morvanta::app
