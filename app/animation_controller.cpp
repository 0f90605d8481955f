#include "app/animation_controller.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/feedback_line.h"
#include "app/format_number.h"
#include "app/frame_pacing.h"
#include "app/image_control.h"
#include "app/spin_edit.h"
#include "render/control_steps.h"
#include "render/renderer.h"
#include "render/time_controls.h"

namespace morvanta::app {

AnimationController::AnimationController(render::Renderer& renderer, DrawingRun& drawing, ControlsView& controls,
                                         ImageControl& picture, FeedbackLine& line,
                                         const std::array<QToolButton*, 3>& rotationButtons, QObject* parent)
    : QObject(parent),
      renderer_(renderer),
      drawing_(drawing),
      controls_(controls),
      MalP(&picture),
      feedbackLine_(line),
      rotationButtons_(rotationButtons) {
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(period_);
  // The animation period is counted in single milliseconds; a coarse timer
  // lets each tick slip, which cost a tenth of the frames at 1 ms.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(render::kTurnInterval);
  connect(Timer1, &QTimer::timeout, this, &AnimationController::Abspielen);
  connect(Timer2, &QTimer::timeout, this, &AnimationController::Timer2Timer);
}

render::ViewValues AnimationController::ViewNow() const { return controls_.ReadView(); }

// A tick does not stop a drawing: a step slower than the timer shows, and
// the next step follows it.
void AnimationController::Abspielen() {
  if (drawing_.Running()) return;
  stepDrawing_ = true;
  drawing_.Start([this, view = ViewNow()](const formula::StopRequest& stop) -> DrawingRun::Finished {
    const render::TimeStep step = renderer_.AdvanceTime(view, stop);
    return {step.stopped, [this, step](bool current) {
              stepDrawing_ = false;
              if (step.stopped) return;
              controls_.ShowTimeIndex(step.timeIndex);
              if (current) MalP->ShowChanged(step.changed);
              ShowTimeStep();
            }};
  });
}

void AnimationController::SettleDrawing() {
  if (stepDrawing_)
    drawing_.Stop();
  else
    drawing_.Finish();
}

void AnimationController::S10c() {
  SettleDrawing();
  switch (render::ToggleTime(renderer_, Timer1->isActive())) {
    case render::TimeToggle::kNone: return;
    case render::TimeToggle::kStop:
      Timer1->stop();
      HideTimeStep();
      return;
    case render::TimeToggle::kRestart: ShowTimeIndex(0); [[fallthrough]];
    case render::TimeToggle::kStart: Timer1->start(Paced(period_)); return;
  }
}

void AnimationController::S4c() {
  Timer1->stop();
  SettleDrawing();
  if (render::SingleStepAdvances(renderer_)) Abspielen();
}

void AnimationController::ShowStep(int timeIndex) {
  Timer1->stop();
  SettleDrawing();
  if (renderer_.Settings().usesTime) ShowTimeIndex(timeIndex);
}

void AnimationController::ShowTimeIndex(int timeIndex) {
  renderer_.SetTimeIndex(timeIndex);
  controls_.ShowTimeIndex(timeIndex);
  stepDrawing_ = true;
  drawing_.Start([this, view = ViewNow()](const formula::StopRequest& stop) -> DrawingRun::Finished {
    const std::optional<render::ChangedRegion> changed = renderer_.RenderScene(view, stop);
    return {!changed, [this, changed](bool current) {
              stepDrawing_ = false;
              if (current && changed) MalP->ShowChanged(*changed);
              ShowTimeStep();
            }};
  });
}

void AnimationController::HoldTime() {
  heldRunning_ = Timer1->isActive();
  Timer1->stop();
}

void AnimationController::ReleaseTime() {
  if (std::exchange(heldRunning_, false)) Timer1->start(Paced(period_));
}

void AnimationController::StopTime() { Timer1->stop(); }

void AnimationController::RunTime(int interval) {
  period_ = interval;
  Timer1->start(Paced(period_));
}

bool AnimationController::TimeRuns() const { return Timer1->isActive(); }

bool AnimationController::Rotates() const { return Timer2->isActive(); }

void AnimationController::SetPeriod(double milliseconds) {
  period_ = static_cast<int>(std::nearbyint(milliseconds));
  Timer1->setInterval(Paced(period_));
}

// The screen is asked at each start, so a window moved to another screen
// takes its pace from the next start on.
int AnimationController::Paced(int period) const { return PacedInterval(period, RefreshRateOf(*MalP)); }

void AnimationController::S9C() { ToggleRotation(1); }

void AnimationController::S8C() { ToggleRotation(2); }

void AnimationController::S7C() { ToggleRotation(3); }

// At most one axis turns: while it does, only its own button is shown.
void AnimationController::ToggleRotation(int axis) {
  if (Timer2->isActive())
    Timer2->stop();
  else
    Timer2->start(Paced(render::kTurnInterval));
  const bool rotating = Timer2->isActive();
  RotationButton(axis)->setChecked(rotating);
  rotationAxis = rotating ? axis : 0;
  for (int other = 1; other <= 3; ++other)
    if (other != axis) RotationButton(other)->setVisible(!rotating);
}

void AnimationController::EndRotation() {
  rotationAxis = 0;
  StopRotation();
}

void AnimationController::StopRotation() {
  Timer2->stop();
  for (int axis = 1; axis <= 3; ++axis) {
    RotationButton(axis)->show();
    RotationButton(axis)->setChecked(false);
  }
}

void AnimationController::Timer2Timer() {
  // The rotation does not run together with the time animation.
  if (Timer1->isActive()) {
    StopRotation();
    return;
  }
  if (rotationAxis == 0 || drawing_.Running()) return;
  // The angle's change event redraws.
  SpinEdit* angle = controls_.Angles().at(rotationAxis - 1);
  angle->setValue(render::WrappedAngle(angle->value() + render::kTurnStep));
}

void AnimationController::ShowTimeStep() {
  if (drawing_.Running()) return;
  const render::SceneSettings& settings = renderer_.Settings();
  if (!settings.valid || !settings.usesTime) return HideTimeStep();
  // The drawing left the t it drew with in the range's current value.
  feedbackLine_.SetTimeStep(QCoreApplication::translate("AnimationController", "t = %1 (Schritt %2 von %3)")
                                .arg(FormatNumber(settings.tRange.current, 3))
                                .arg(settings.timeIndex)
                                .arg(settings.tRange.count));
}

void AnimationController::HideTimeStep() { feedbackLine_.SetTimeStep({}); }

}  // namespace morvanta::app
