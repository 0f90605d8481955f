// How the window steps its controls: the factors of the zoom commands and of
// the wheel on the picture, the turn of a drag, and the wrap of an angle that
// turns past its circle. The window, the browser page, the animation export
// and the drawing fuzz target all step the same way.
#pragma once

#include <array>

#include "render/control_values.h"

namespace morvanta::render {

// "Vergrößern" multiplies the scale by kZoomStep, "Verkleinern" divides by it.
inline constexpr double kZoomStep = 1.05;
// Each notch of the wheel on the picture, away from the user, multiplies the
// scale by kWheelStep; towards the user it divides.
inline constexpr double kWheelStep = 1.1;

// The scale after the given notches of the wheel, away from the user positive:
// one factor a notch, applied as the zoom commands apply theirs.
inline double WheelScale(double scale, int notches) {
  for (int k = 0; k < notches; ++k) scale *= kWheelStep;
  for (int k = 0; k > notches; --k) scale /= kWheelStep;
  return scale;
}

// A drag on the picture turns by half a degree a pixel: a vertical move
// about X, a horizontal one about Z, or with Shift about Y. The turns by X,
// Y and Z, in degrees, for a move by (dx, dy) pixels.
inline constexpr double kDragDegreesPerPixel = 0.5;
inline std::array<double, 3> DragTurns(int dx, int dy, bool aboutY) {
  const double across = dx * kDragDegreesPerPixel;
  return {dy * kDragDegreesPerPixel, aboutY ? across : 0, aboutY ? 0 : across};
}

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
