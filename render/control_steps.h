// How the window steps its controls: the factors of the zoom commands and of
// the wheel on the picture, and the wrap of an angle that turns past its
// circle. The window, the animation export and the drawing fuzz target all
// step the same way.
#pragma once

#include "render/control_values.h"

namespace morvanta::render {

// "Vergrößern" multiplies the scale by kZoomStep, "Verkleinern" divides by it.
inline constexpr double kZoomStep = 1.05;
// Each notch of the wheel on the picture, away from the user, multiplies the
// scale by kWheelStep; towards the user it divides.
inline constexpr double kWheelStep = 1.1;

// An angle of the spin edits r4..r6 after a turn: past the maximum the circle
// starts again, and below 0 it comes in from its end. From 360 a turn by 2
// goes on with 2: 0 never comes back.
inline double WrappedAngle(double degrees) {
  const SpinLimits angle = SpinEditLimits(4);
  while (degrees > angle.high) degrees -= 360;
  while (degrees < angle.low) degrees += 360;
  return degrees;
}

}  // namespace morvanta::render
