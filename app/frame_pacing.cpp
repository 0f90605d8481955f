/*
 * Derives from a screen's refresh rate the shortest interval a timer may run at.
 */
#include "app/frame_pacing.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace morvanta::app {

namespace {
constexpr double kUnknownRefreshRate = 60.0;
}  // namespace

int FrameTime(double refreshRate) {
  const double rate = refreshRate > 0 ? refreshRate : kUnknownRefreshRate;
  // 60 Hz: 16.67 becomes 17; 144 Hz: 6.94 becomes 7.
  return static_cast<int>(std::ceil(1000.0 / rate));
}

// At 60 Hz a period of 10 becomes 17, 40 stays.
int PacedInterval(int period, double refreshRate) { return std::max(period, FrameTime(refreshRate)); }

double RefreshRateOf(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen ? screen->refreshRate() : 0.0;
}

}  // namespace morvanta::app
