// The headless core in the window's start-up state, with a small drawing
// panel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "document/scene.h"

namespace morvanta::render {

using document::Scene;

class RenderFixture : public ::testing::Test {
 protected:
  void SetFormulas(const char* x, const char* y, const char* z) {
    values.edits[0] = x;
    values.edits[1] = y;
    values.edits[2] = z;
  }

  std::uint32_t PixelAt(int x, int y) const { return renderer.Picture().Pixel(x, y) & 0xFFFFFF; }

  Scene scene{PixelSize{201, 101}};
  ControlValues& values = scene.values;
  Renderer& renderer = scene.renderer;
};

// A pixel's colour as 0xRRGGBB.
inline std::uint32_t Rgb32(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// The tests' look at the renderer's busy flag, which only a redraw under way
// sets.
class RendererProbe {
 public:
  static void SetBusy(Renderer& renderer, bool busy) { renderer.renderBusy_ = busy; }
  static bool Busy(const Renderer& renderer) { return renderer.renderBusy_; }
};

}  // namespace morvanta::render
