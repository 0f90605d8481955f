// The mouse on the window: dragging and the wheel on the picture, and the
// wheel on lists and spin edits only while they have the focus.
#include <QComboBox>

#include "app/form3d.h"
#include "app/image_control.h"
#include "app/picture_drag.h"
#include "app/spin_edit.h"
#include "app/wheel_focus.h"

namespace morvanta::app {

void Tform3d::BindManipulation() {
  new PictureDrag(MalP, {r4, r5, r6}, [this](int notches) { ZoomPicture(notches); });
  // A wheel passing over "Beispiele" loaded an example, over "Perspektive"
  // it changed the projection.
  TakeWheelOnlyWithFocus({v1, v2, v3, v4, v5, v6, v7, v8, CB3, CB4, r1, r2, r3, r4, r5, r6, rx2}, this);
}

// One factor a notch, applied as the zoom commands apply theirs.
void Tform3d::ZoomPicture(int notches) {
  double sizeFactor = renderer_.Settings().sizeFactor;
  for (int k = 0; k < notches; ++k) sizeFactor *= 1.1;
  for (int k = 0; k > notches; --k) sizeFactor /= 1.1;
  renderer_.SetScale(sizeFactor);
  ShowSizeFactor(1);
  MalP->ShowChanged(renderer_.RenderScene(ViewNow()));
}

}  // namespace morvanta::app
