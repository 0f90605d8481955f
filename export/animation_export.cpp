#include "export/animation_export.h"

#include <algorithm>
#include <cmath>

#include "render/control_steps.h"

namespace morvanta::exports {

namespace {

// One step of the continuous rotation, as the window's rotation turns.
double Turned(double degrees) { return render::WrappedAngle(degrees + render::kTurnStep); }

}  // namespace

std::optional<AnimationExport> AnimationExport::Start(const render::Renderer& renderer,
                                                      const render::ControlValues& values,
                                                      const AnimationOptions& options) {
  if (!renderer.settings.valid) return std::nullopt;
  return AnimationExport(renderer, values, options);
}

AnimationExport::AnimationExport(const render::Renderer& renderer, const render::ControlValues& values,
                                 const AnimationOptions& options)
    : frames_(renderer), values_(values), turning_(!renderer.settings.usesTime) {
  steps_ = turning_ ? static_cast<int>(360 / render::kTurnStep) : renderer.settings.tRange.count + 1;
  frameCount_ = options.frames > 0 ? options.frames : steps_;
  delay_ = options.delay > 0 ? options.delay : DelayOf(turning_ ? render::kTurnInterval : values.speed);
  writer_ = std::make_unique<GifWriter>(renderer.imageSize);
}

int AnimationExport::DelayOf(double milliseconds) {
  return std::max(2, static_cast<int>(std::nearbyint(milliseconds / 10)));
}

void AnimationExport::Next() {
  if (turning_) {
    // The first frame shows the angle shown.
    if (framesDone_ > 0) values_.spins[5] = Turned(values_.spins[5]);
    frames_.ReadAngles(values_);
  } else {
    frames_.settings.timeIndex = static_cast<std::uint16_t>(framesDone_ % steps_);
  }
  frames_.RenderScene(values_.view);
  writer_->AddFrame(frames_.picture, delay_);
  ++framesDone_;
}

QByteArray AnimationExport::Finish() { return writer_->Finish(); }

}  // namespace morvanta::exports
