#include "app/tab_order.h"

#include <QWidget>

namespace morvanta::app {

namespace {

// The tool bar, then the inputs' top row of groups (the surface, the
// parameters with their counts, the speed), then the bottom row (the lists,
// the constants, the check boxes, the angles each with its rotation button).
// The picture is left out: a click gives it the keys.
constexpr const char* kTabOrder[] = {
    "S1",  "S2",  "S10", "S4",  "CB3",                          // tool bar
    "e1",  "e2",  "e3",                                         // Fläche
    "v1",  "v4",  "r1",  "v2",  "v5",  "r2", "v3", "v6", "r3",  // Parameter
    "rx2",                                                      // Geschwindigkeit
    "v7",  "v8",  "CB4",                                        // Perspektive, Gitterfärbung, Gitterfarbe
    "e4",  "e5",  "e6",                                         // p, q, r
    "CB5", "CB2", "CB1", "CB6",                                 // the view check boxes
    "r4",  "S9",  "r5",  "S8",  "r6",  "S7",                    // the angles
};

}  // namespace

void FollowLayoutWithTab(QWidget& window) {
  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    auto* control = window.findChild<QWidget*>(name);
    if (!control) qFatal("morvanta: no control %s for the tab order", name);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace morvanta::app
