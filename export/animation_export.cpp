#include "export/animation_export.h"

#include <algorithm>
#include <cmath>

#include "render/time_frames.h"
#include "render_qt/image_view.h"
#include "render_qt/pixel_geometry.h"

namespace morvanta::exports {

namespace {

// One step of the continuous rotation: from the spin edit's maximum it goes
// on past 0, as the window's rotation does.
double Turned(double degrees) {
  const double next = degrees + render::kTurnStep;
  return next > render::SpinEditLimits(6).high ? next - 360 : next;
}

}  // namespace

std::optional<AnimationExport> AnimationExport::Start(const render::Renderer& renderer,
                                                      const render::ControlValues& values) {
  if (!renderer.Settings().valid) return std::nullopt;
  return AnimationExport(renderer, values);
}

AnimationExport::AnimationExport(const render::Renderer& renderer, const render::ControlValues& values)
    : frames_(renderer), values_(values), turning_(!renderer.Settings().usesTime) {
  if (!turning_) timeFrames_ = render::TimeRound(renderer.Settings().tRange.count);
  frameCount_ = turning_ ? static_cast<int>(360 / render::kTurnStep) : static_cast<int>(timeFrames_.size());
  delay_ = DelayOf(turning_ ? render::kTurnInterval : values.speed);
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
    frames_.SetTimeIndex(timeFrames_[static_cast<std::size_t>(framesDone_)]);
  }
  frames_.RenderScene(values_.view);
  writer_->AddFrame(render_qt::ImageOf(frames_.Picture()), delay_);
  ++framesDone_;
}

QByteArray AnimationExport::Finish() { return writer_->Finish(); }

}  // namespace morvanta::exports
