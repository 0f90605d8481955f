// The frames of the time animation, in the order Timer1 shows them: each time
// step after the one before, from the last (the t count) back to 0. The
// window steps through them one at a time, an animated GIF holds one round
// from step 0, morvanta-cli draws and fits the frames it is asked for.
#pragma once

#include <cstdint>
#include <vector>

namespace morvanta::render {

// The time index after `index` in the animation over count + 1 steps: from
// the last step back to 0.
inline std::uint16_t NextTimeIndex(std::uint16_t index, std::uint16_t count) {
  return static_cast<std::uint16_t>((index + 1) % (count + 1));
}

// The time indices of `frames` frames from `first` on, each once: after
// count + 1 frames the animation shows `first` again.
std::vector<int> TimeFrameIndices(int first, int count, long frames);

// One round of the animation from step 0, as an export holds it.
inline std::vector<int> TimeRound(int count) { return TimeFrameIndices(0, count, count + 1L); }

}  // namespace morvanta::render
