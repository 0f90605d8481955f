#include "render/time_controls.h"

#include "render/renderer.h"

namespace morvanta::render {

TimeToggle ToggleTime(Renderer& renderer, bool running) {
  const SceneSettings& settings = renderer.Settings();
  if (running) {
    renderer.SetTimeIndex(0);
    return TimeToggle::kStop;
  }
  if (!settings.usesTime) return TimeToggle::kNone;
  if (settings.timeIndex != settings.tRange.count) return TimeToggle::kStart;
  renderer.SetTimeIndex(0);
  return TimeToggle::kRestart;
}

bool SingleStepAdvances(const Renderer& renderer) { return renderer.Settings().usesTime; }

}  // namespace morvanta::render
