// The slider panel's place: a dock at the window's right edge, shown and
// hidden by "Ansicht → Regler" (Strg+R). The window grows by the dock's
// width as it shows and shrinks as it hides, so the drawing panel and the
// inputs keep their size and place; a maximised window has no room to grow
// and gives the dock the drawing panel's width instead. The window starts
// with the dock hidden; nothing of it is kept between runs.
#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace morvanta::app {

class SliderPanel;

// Adds the dock holding `panel` and the item of `viewMenu` that shows it,
// which it returns.
QAction* AddSliderDock(QMainWindow& window, QMenu& viewMenu, SliderPanel& panel);

}  // namespace morvanta::app
