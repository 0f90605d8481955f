// A whole drawing from random settings, one line each, in the order of a
// catalogue record without its header: the x, y and z formulas, p, q, r, the
// from texts of u, v, t, their to texts, the three counts, the three angles,
// the projection, the scale, the animation period, the colouring and the
// scheme; then the options (grid off, dark underside, grid only, black
// background as bits), the time index and the panel's width and height.
// Numbers are kept where the window's controls keep them; a missing or
// unreadable number is 0. The drawing goes into a small image, then the time
// advances once, as the animation would.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue/catalogue.h"
#include "formula/compiler.h"
#include "render/plain_controls.h"
#include "render/renderer.h"
#include "term/errors.h"
#include "term/interpreter.h"
#include "tests/fuzz/fuzz_entry.h"

using namespace morvanta;

namespace {

// The scale the zoom buttons reach from the start-up 50: 1.05 to the power
// of at most 400 either way.
double ReachableScale(double scale) {
  const double low = 50 * std::pow(1.05, -400), high = 50 * std::pow(1.05, 400);
  return std::isfinite(scale) ? std::clamp(std::abs(scale), low, high) : 50;
}

// An item index of a drop-down list with count items; -1 is "no item".
int ItemIndex(double value, int count) {
  return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1.0, count - 1.0)) : -1;
}

}  // namespace

int FuzzOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = catalogue::SplitLines({reinterpret_cast<const char*>(data), size});
  lines.resize(std::max<std::size_t>(lines.size(), 27));
  const auto number = [&](int k) { return catalogue::ReadNumberLine(lines[k]).value_or(0); };

  render::PlainControls controls;
  formula::FormulaCompiler formulas;
  term::TermInterpreter terms;
  render::Renderer renderer(controls, formulas, terms);
  for (int j = 1; j <= 6; ++j) {
    controls.edits[j - 1] = lines[j - 1];
    controls.combos[j - 1] = lines[j + 5];
    controls.SetSpin(j, number(j + 11));
  }
  controls.projection = ItemIndex(number(18), 3);
  renderer.settings.sizeFactor = ReachableScale(number(19));
  controls.SetSpeed(number(20));
  controls.coloring = ItemIndex(number(21), 6);
  controls.colorScheme = ItemIndex(number(22), 9);
  const int options = static_cast<int>(std::clamp(number(23), 0.0, 15.0));
  controls.gridOff = options & 1;
  controls.darkUnderside = options & 2;
  controls.gridOnly = options & 4;
  renderer.settings.backgroundColor = options & 8 ? 0 : render::kWhite;
  controls.timeIndexCaption = lines[24];
  const auto side = [&](int k) { return static_cast<int>(std::clamp(number(k), 2.0, 96.0)); };
  renderer.ResizeDrawingPanel(side(25), side(26));
  try {
    renderer.ReadAndDraw();
    if (renderer.settings.valid) renderer.AdvanceTime();
  } catch (const term::TermFault&) {
    // A term fault is shown as a message; nothing is drawn.
  }
  return 0;
}
