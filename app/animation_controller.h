// The time animation (Timer1) and the continuous rotation (Timer2), and the
// rules between them: a read stops the time and may start it again, the
// rotation does not run while the time does, and at most one axis turns.
#pragma once

#include <QObject>
#include <array>

class QTimer;
class QToolButton;

namespace morvanta::render {
class Renderer;
struct ViewValues;
}  // namespace morvanta::render

namespace morvanta::app {

class ControlsView;
class DrawingRun;
class FeedbackLine;
class ImageControl;

class AnimationController : public QObject {
 public:
  // rotationButtons: S9, S8 and S7, beside the X, Y and Z angles.
  // The timers' drawings go through `drawing`, as the window's do.
  AnimationController(render::Renderer& renderer, DrawingRun& drawing, ControlsView& controls, ImageControl& picture,
                      FeedbackLine& line, const std::array<QToolButton*, 3>& rotationButtons, QObject* parent);

  // Which angle the rotation advances: 0 none, 1 X, 2 Y, 3 Z.
  int RotationAxis() const { return rotationAxis; }

  void Abspielen();    // a tick of Timer1: the next time step, once the drawing under way has ended
  void S10c();         // F2 or the film button: the time animation starts or stops
  void S4c();          // Space or the step button: the animation stops and shows one more step
  void S9C();          // the rotation button beside the X angle: turning about X starts or stops
  void S8C();          // the same for Y
  void S7C();          // the same for Z
  void Timer2Timer();  // a tick of Timer2: the turning angle grows by 2 degrees, as Abspielen waits

  // A read stops the time animation first, so a fault leaves it stopped; a
  // read of a surface in time runs it again at the read's interval.
  void StopTime();
  void RunTime(int interval);
  bool TimeRuns() const;
  bool Rotates() const;
  // A new speed for a running animation, without a redraw.
  void SetPeriod(double milliseconds);
  // The pause between two time steps the user set, in milliseconds; the
  // timer waits at least one frame of the screen.
  int Period() const { return period_; }
  // The start: no axis is chosen.
  void ForgetRotationAxis() { rotationAxis = 0; }
  // A load: the rotation stops, every rotation button shows unchecked.
  void EndRotation();

  // The time slider: one step shown as the step button shows it, and while
  // the slider is held down the animation stands, running on from the step
  // let go at when it ran before.
  void ShowStep(int timeIndex);
  void HoldTime();
  void ReleaseTime();

  // The time step of the picture in the feedback line, or nothing while the
  // animation stands; a drawing under way shows its own when it ends.
  void ShowTimeStep();
  void HideTimeStep();

 private:
  // Before the animation starts, stops or steps: its own step under way
  // gives up, as if the timer had ticked once less; the drawing of a change
  // is waited for, so that the animation goes on from that change's read.
  void SettleDrawing();
  // The picture of one time index, drawn as a step of the animation's.
  void ShowTimeIndex(int timeIndex);
  void ToggleRotation(int axis);
  void StopRotation();
  QToolButton* RotationButton(int axis) const { return rotationButtons_.at(axis - 1); }
  render::ViewValues ViewNow() const;
  int Paced(int period) const;

  render::Renderer& renderer_;
  DrawingRun& drawing_;
  ControlsView& controls_;
  ImageControl* MalP;
  FeedbackLine& feedbackLine_;
  std::array<QToolButton*, 3> rotationButtons_;
  QTimer* Timer1 = nullptr;   // time animation
  QTimer* Timer2 = nullptr;   // continuous rotation
  int rotationAxis = 0;       // which angle Timer2 advances: 0 none, 1 X, 2 Y, 3 Z
  int period_ = 10;           // Timer1's period as set, before pacing
  bool heldRunning_ = false;  // the time ran when the time slider was pressed
  bool stepDrawing_ = false;  // the drawing under way is a time step of the animation's
};

}  // namespace morvanta::app
