// The animation of what the window shows, as an animated GIF drawn one frame
// at a time, so that the caller can show its progress and stop between
// frames. With a formula that uses t it is the time animation, one frame per
// time step (t count + 1 frames) shown for the animation's period; without,
// one turn about the Z axis in the continuous rotation's steps, from the
// angle shown. Each frame is the picture the window draws at that step.
#pragma once

#include <QByteArray>
#include <memory>
#include <optional>
#include <vector>

#include "export/gif_writer.h"
#include "render/control_values.h"
#include "render/renderer.h"

namespace morvanta::exports {

// What the caller asks of the animation beyond what the window shows.
struct AnimationOptions {
  int frames = 0;  // frames to draw, the steps repeating from the first; 0 for one round
  int delay = 0;   // hundredths of a second between frames; 0 for the animation's own
};

class AnimationExport {
 public:
  // Nothing to animate while the renderer's last read failed. The renderer
  // is copied: drawing the frames leaves it as it is.
  static std::optional<AnimationExport> Start(const render::Renderer& renderer, const render::ControlValues& values,
                                              const AnimationOptions& options = {});

  int FrameCount() const { return frameCount_; }
  int FramesDone() const { return framesDone_; }
  bool Done() const { return framesDone_ == frameCount_; }

  // Draws and adds the next frame.
  void Next();
  // The file, once every frame is done.
  QByteArray Finish();

  // A period in milliseconds as a GIF delay: hundredths of a second, at
  // least 2, since readers slow shorter delays down to about a tenth.
  static int DelayOf(double milliseconds);

 private:
  AnimationExport(const render::Renderer& renderer, const render::ControlValues& values,
                  const AnimationOptions& options);

  render::Renderer frames_;
  render::ControlValues values_;
  bool turning_;
  std::vector<int> timeFrames_;  // the time index of each frame of one round, while not turning
  int frameCount_;
  int framesDone_ = 0;
  int delay_;
  std::unique_ptr<GifWriter> writer_;
};

}  // namespace morvanta::exports
