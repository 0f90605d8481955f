// "Ansicht → Regler": the sliders write the constants' fields, whose change
// events read and draw; a slider's moves are one undo step as typing into a
// field is, and the time slider shows steps through the animation.
#include <QMenu>
#include <QMenuBar>

#include "app/animation_controller.h"
#include "app/controls_view.h"
#include "app/drawing_run.h"
#include "app/file_actions.h"
#include "app/form3d.h"
#include "app/slider_dock.h"
#include "app/slider_panel.h"

namespace morvanta::app {

void Tform3d::BuildSliders() {
  SliderPanel& sliders = controls_->AddSliderPanel(this);
  AddSliderDock(*this, *menuBar()->findChild<QMenu*>("ViewMenu"), sliders);
  sliders.PauseTicksWhile([this] { return drawing_->Running(); });
  connect(&sliders, &SliderPanel::StepKey, this, [this](const QObject* key) { typedField_ = key; });
  connect(&sliders, &SliderPanel::RangeChanged, this, &Tform3d::RecordStep);
  connect(&sliders, &SliderPanel::RangeChanged, files_, &FileActions::ShowTitle);
  connect(&sliders, &SliderPanel::TimeStepChosen, animation_, &AnimationController::ShowStep);
  connect(&sliders, &SliderPanel::TimeSliderPressed, animation_, &AnimationController::HoldTime);
  connect(&sliders, &SliderPanel::TimeSliderReleased, animation_, &AnimationController::ReleaseTime);
}

}  // namespace morvanta::app
