// What the window should show, drawn without a window: the core from the
// start-up values (or an example as "Beispiele" loads it), with exactly the
// changes a test names. A window picture that equals it shows the change
// reached the drawing as it should, not merely that something changed.
#pragma once

#include <QImage>
#include <functional>

#include "catalogue/catalogue.h"
#include "render/apply_record.h"
#include "render/scene.h"

namespace morvanta::app {

inline QImage DrawnHeadless(const std::function<void(render::Scene&)>& change) {
  render::Scene core;
  change(core);
  core.ReadAndDraw();
  return core.renderer.picture;
}

inline QImage DrawnHeadless(int example, const std::function<void(render::Scene&)>& change) {
  return DrawnHeadless([&](render::Scene& core) {
    render::ApplyRecord(catalogue::Example(example), core.values, core.renderer.settings);
    change(core);
  });
}

// x = u, y = v and the given z, as SetFormulas types them.
inline void Formulas(render::Scene& core, const char* z) { core.values.edits = {"u", "v", z, "0", "0", "0"}; }

}  // namespace morvanta::app
