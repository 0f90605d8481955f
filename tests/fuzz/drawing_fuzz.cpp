// A whole drawing from random settings: an example record (as a surface file
// would hold it), then one line each for the options (grid off, dark
// underside, grid only, black background, then the menu "Ansicht": exact
// occlusion, lighting, smooth edges, axes, as bits), the time index and the
// panel's width and height. A record that does not read draws nothing; the
// lines after it read leniently, a missing or unreadable number being 0. The
// record goes into the controls as loading an example puts it there, the
// drawing into a small image, then the time advances once, as the animation
// would.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "document/scene.h"
#include "render/control_steps.h"
#include "term/errors.h"
#include "tests/fuzz/fuzz_entry.h"

using namespace morvanta;

namespace {

// The scale the zoom buttons reach from the start-up scale: the zoom step to
// the power of at most 400 either way.
double ReachableScale(double scale) {
  const double low = render::kStartScale * std::pow(render::kZoomStep, -400),
               high = render::kStartScale * std::pow(render::kZoomStep, 400);
  return std::isfinite(scale) ? std::clamp(std::abs(scale), low, high) : render::kStartScale;
}

}  // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = catalogue::SplitLines({reinterpret_cast<const char*>(data), size});
  const catalogue::ParsedRecord parsed = catalogue::ParseRecord(lines);
  if (parsed.error) return 0;
  constexpr int kOptions = catalogue::kRecordLines, kTimeIndex = kOptions + 1, kWidth = kOptions + 2,
                kHeight = kOptions + 3;
  lines.resize(std::max<std::size_t>(lines.size(), kHeight + 1));
  const auto number = [&](int k) { return catalogue::ReadNumberLine(lines[k]).value_or(0); };
  const auto side = [&](int k) { return static_cast<int>(std::clamp(number(k), 2.0, 96.0)); };
  document::Scene scene(render::PixelSize{side(kWidth), side(kHeight)});
  render::ControlValues& values = scene.values;
  scene.ApplyRecord(parsed.record);
  scene.renderer.SetScale(ReachableScale(scene.renderer.Settings().sizeFactor));
  const int options = static_cast<int>(std::clamp(number(kOptions), 0.0, 255.0));
  values.view.gridOff = options & 1;
  values.view.darkUnderside = options & 2;
  values.view.gridOnly = options & 4;
  values.blackBackground = options & 8;
  values.view.exactOcclusion = options & 16;
  values.view.lighting = options & 32;
  values.view.smoothEdges = options & 64;
  values.view.axes = options & 128;
  // Beyond 0..99 too, which the read brings back into the animation's steps.
  const double timeIndex = number(kTimeIndex);
  values.timeIndex = std::isfinite(timeIndex) ? static_cast<int>(std::clamp(timeIndex, -1000.0, 1000.0)) : 0;
  try {
    scene.ReadAndDraw();
    if (scene.renderer.Settings().valid) scene.AdvanceTime();
  } catch (const term::TermFault&) {
    // A term fault is shown as a message; nothing is drawn.
  }
  return 0;
}
