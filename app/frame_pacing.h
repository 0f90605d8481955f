// A timer faster than the screen shows nothing more than one step a frame,
// and keeps the processor busy with pictures no one sees: a paced timer
// waits at least one frame, so every step is still shown, in order, and
// only the pace changes.
#pragma once

class QWidget;

namespace morvanta::app {

// One frame of a screen showing refreshRate frames a second, in whole
// milliseconds rounded up, so that no two ticks fall into one frame; a rate
// that is unknown (0 or less) counts as 60 Hz.
int FrameTime(double refreshRate);

// The interval a timer of `period` milliseconds runs at on that screen.
int PacedInterval(int period, double refreshRate);

// The refresh rate of the screen the widget is shown on, 0 when unknown.
double RefreshRateOf(const QWidget& widget);

}  // namespace morvanta::app
