// The image control: shows the renderer's picture where it lies, and nothing
// (the panel behind it) while there is none. On a screen with more device
// pixels than the window's, the picture has them: each of its pixels goes to
// one of the screen's.
#pragma once

#include <QImage>
#include <QWidget>

#include "render/changed_region.h"
#include "render/pixel_buffer.h"

namespace morvanta::app {

class ImageControl : public QWidget {
 public:
  // The picture is watched, not copied: every redraw changes it in place.
  ImageControl(const render::PixelBuffer& picture, QWidget* parent);

  // Repaints where a drawing changed the picture.
  void ShowChanged(const render::ChangedRegion& changed);
  // The picture's pixels to one of the control's, as the renderer draws it.
  void SetPixelRatio(double ratio) { ratio_ = ratio; }
  // While a drawing runs beside the event loop, it may move the picture's
  // pixels at any moment: until Release the control shows a copy of the
  // picture as it was. Release with `whole` repaints all of the control, for
  // a picture that changed beyond what the next ShowChanged names.
  void Hold();
  void Release(bool whole);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture as an image, taken anew when a drawing has moved its pixels.
  const QImage& View();

  const render::PixelBuffer& picture_;
  QImage view_;
  double ratio_ = 1;
  bool held_ = false;
  QImage heldView_;  // the copy shown while held, null while there was no picture
};

}  // namespace morvanta::app
