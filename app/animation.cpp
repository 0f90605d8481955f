// The time animation (Timer1) and the continuous rotation (Timer2).
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "app/form3d.h"
#include "app/image_control.h"
#include "app/spin_edit.h"

namespace morvanta::app {

void Tform3d::Abspielen() {
  const render::TimeStep step = renderer_.AdvanceTime(ViewNow());
  L17->setText(QString::number(step.timeIndex));
  MalP->ShowChanged(step.changed);
  ShowTimeStep();
}

void Tform3d::S10c() {
  const render::SceneSettings& settings = renderer_.Settings();
  if (Timer1->isActive()) {
    Timer1->stop();
    // The picture and the caption stay; the next start continues from step 0.
    renderer_.SetTimeIndex(0);
    HideTimeStep();
  } else if (settings.usesTime) {
    // From the last step a new run shows step 0 first.
    if (settings.timeIndex == settings.tRange.count) {
      renderer_.SetTimeIndex(0);
      L17->setText("0");
      MalP->ShowChanged(renderer_.RenderScene(ViewNow()));
      ShowTimeStep();
    }
    Timer1->start();
  }
}

void Tform3d::S4c() {
  Timer1->stop();
  if (renderer_.Settings().usesTime) Abspielen();
}

void Tform3d::S9C() { ToggleRotation(1); }

void Tform3d::S8C() { ToggleRotation(2); }

void Tform3d::S7C() { ToggleRotation(3); }

// At most one axis turns: while it does, only its own button is shown.
void Tform3d::ToggleRotation(int axis) {
  if (Timer2->isActive())
    Timer2->stop();
  else
    Timer2->start();
  const bool rotating = Timer2->isActive();
  RotationButton(axis)->setChecked(rotating);
  rotationAxis = rotating ? axis : 0;
  for (int other = 1; other <= 3; ++other)
    if (other != axis) RotationButton(other)->setVisible(!rotating);
}

void Tform3d::StopRotation() {
  Timer2->stop();
  for (int axis = 1; axis <= 3; ++axis) {
    RotationButton(axis)->show();
    RotationButton(axis)->setChecked(false);
  }
}

void Tform3d::Timer2Timer() {
  // The rotation does not run together with the time animation.
  if (Timer1->isActive()) {
    StopRotation();
    return;
  }
  if (rotationAxis == 0) return;
  // The angle's change event redraws. From 360 it goes on with 2: 0 never
  // comes back.
  SpinEdit* angle = SpinField(3 + rotationAxis);
  double degrees = angle->value() + render::kTurnStep;
  if (degrees > angle->maximum()) degrees -= 360;
  angle->setValue(degrees);
}

}  // namespace morvanta::app
