// The mouse on the window: dragging and the wheel on the picture, and the
// wheel on lists and spin edits only while they have the focus.
#include <QComboBox>

#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/form3d.h"
#include "app/image_control.h"
#include "app/picture_drag.h"
#include "app/wheel_focus.h"
#include "render/control_steps.h"

namespace morvanta::app {

void Tform3d::BindManipulation() {
  new PictureDrag(MalP, controls_->Angles(), [this](int notches) { ZoomPicture(notches); });
  // A wheel passing over "Beispiele" loaded an example.
  TakeWheelOnlyWithFocus({CB3}, this);
}

void Tform3d::ZoomPicture(int notches) {
  drawing_->Stop();
  renderer_.SetScale(render::WheelScale(renderer_.Settings().sizeFactor, notches));
  ShowSizeFactor(1);
  DrawFromLastRead();
}

}  // namespace morvanta::app
