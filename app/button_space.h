// Space on a focused check box or button is that control's own key: it
// toggles or presses it. Everywhere else Space stays the window's
// "Einzelschritt", which would otherwise take it first.
#pragma once

class QWidget;

namespace morvanta::app {

// For every check box and button of the window as it is built; the watcher belongs to the window.
void LeaveSpaceToButtons(QWidget& window);

}  // namespace morvanta::app
