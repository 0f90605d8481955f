#include "export/animation_export.h"

#include <algorithm>
#include <cmath>

#include "render/control_steps.h"
#include "render/time_frames.h"
#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

namespace {

// One step of the continuous rotation, as the window's rotation turns.
double Turned(double degrees) { return render::WrappedAngle(degrees + render::kTurnStep); }

}  // namespace

std::optional<AnimationExport> AnimationExport::Start(const render::Renderer& renderer,
                                                      const render::ControlValues& values,
                                                      const AnimationOptions& options) {
  if (!renderer.Settings().valid) return std::nullopt;
  return AnimationExport(renderer, values, options);
}

AnimationExport::AnimationExport(const render::Renderer& renderer, const render::ControlValues& values,
                                 const AnimationOptions& options)
    : frames_(renderer), values_(values), turning_(!renderer.Settings().usesTime) {
  if (!turning_) timeFrames_ = render::TimeRound(renderer.Settings().tRange.count);
  const int round = turning_ ? static_cast<int>(360 / render::kTurnStep) : static_cast<int>(timeFrames_.size());
  frameCount_ = options.frames > 0 ? options.frames : round;
  delay_ = options.delay > 0 ? options.delay : DelayOf(turning_ ? render::kTurnInterval : values.speed);
  writer_ = std::make_unique<GifWriter>(render_qt::SizeOf(renderer.ImageSize()));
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
    // Frames beyond one round repeat it from its start.
    frames_.SetTimeIndex(timeFrames_[static_cast<std::size_t>(framesDone_) % timeFrames_.size()]);
  }
  frames_.RenderScene(values_.view);
  writer_->AddFrame(render_qt::ImageOf(frames_.Picture()), delay_);
  ++framesDone_;
}

QByteArray AnimationExport::Finish() { return writer_->Finish(); }

}  // namespace morvanta::exports
