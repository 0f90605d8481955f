// The "Hilfe" menu, last in the menu bar: „Formeln…“, the reference of what
// can be typed, and „Über Morvanta“.
#pragma once

class QMenuBar;
class QWidget;

namespace morvanta::app {

// The reference and the about box belong to window.
void BuildHelpMenu(QMenuBar& bar, QWidget* window);

}  // namespace morvanta::app
