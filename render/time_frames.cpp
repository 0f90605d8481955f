#include "render/time_frames.h"

#include <algorithm>

namespace morvanta::render {

std::vector<int> TimeFrameIndices(int first, int count, long frames) {
  std::vector<int> indices = {first};
  auto index = static_cast<std::uint16_t>(first);
  for (long frame = 1; frame < frames; ++frame) {
    index = NextTimeIndex(index, static_cast<std::uint16_t>(count));
    if (std::find(indices.begin(), indices.end(), index) != indices.end()) break;
    indices.push_back(index);
  }
  return indices;
}

}  // namespace morvanta::render
