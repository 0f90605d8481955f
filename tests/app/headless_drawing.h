// What the window should show, drawn without a window: the core from the
// start-up values (or an example as "Beispiele" loads it), with exactly the
// changes a test names. A window picture that equals it shows the change
// reached the drawing as it should, not merely that something changed.
#pragma once

#include <QImage>
#include <functional>

#include "catalogue/catalogue.h"
#include "document/apply_record.h"
#include "document/scene.h"
#include "render_qt/image_view.h"

namespace morvanta::app {

inline QImage DrawnHeadless(const std::function<void(document::Scene&)>& change) {
  document::Scene core;
  change(core);
  core.ReadAndDraw();
  // A copy: the pixels belong to the scene, which goes.
  return render_qt::ImageOf(core.renderer.Picture()).copy();
}

inline QImage DrawnHeadless(int example, const std::function<void(document::Scene&)>& change) {
  return DrawnHeadless([&](document::Scene& core) {
    core.ApplyRecord(catalogue::Example(example));
    change(core);
  });
}

// x = u, y = v and the given z, as SetFormulas types them.
inline void Formulas(document::Scene& core, const char* z) { core.values.edits = {"u", "v", z, "0", "0", "0"}; }

}  // namespace morvanta::app
