// The image control: shows the renderer's picture where it lies, and nothing
// (the panel behind it) while there is none.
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture as an image, taken anew when a drawing has moved its pixels.
  const QImage& View();

  const render::PixelBuffer& picture_;
  QImage view_;
};

}  // namespace morvanta::app
